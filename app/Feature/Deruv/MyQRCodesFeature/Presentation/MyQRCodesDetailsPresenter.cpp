/*
 * Turns the valid slips into pages and keeps them up to date while their codes are generated.
 * Loading displays every page first, then asks for the missing codes; each progress report
 * rebuilds one page and sends it to the view as an update. A retry follows the same path for
 * chosen slips. The view is a raw pointer that may be detached at any time, so it is tested before
 * each use. Tracking, the main queue and the gambling message are optional, whereas the two slip
 * use cases are called without a test and must be given.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsPresenter.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTextFormatter.h"
#include "app/Utils/Resources/R.h"

#include <algorithm>

namespace quorva {

namespace {

using CartFormatting::money;
using CartFormatting::placeholder;
using MyQRCodesTextFormatter::moneyAbove;

const std::string kTotalStake = "Mise totale :";
const std::string kPotentialWinnings = "Gains potentiels :";

// An image wins over any status: a slip that has one shows it even when the status is
// networkFailure. Without an image, the three failures each have their own state, and anything
// else, including no status at all, counts as pending.
MyQRCodesDetailUIModel::State state(const BaseBetSlipDomainModel& slip, std::optional<QRCodeStatus> status) {
    using State = MyQRCodesDetailUIModel::State;
    if (slip.qrCodeImageData()) return State{State::Image{*slip.qrCodeImageData()}};
    if (status == QRCodeStatus::serverFailure) return State{State::ServerError{}};
    if (status == QRCodeStatus::networkFailure) return State{State::NetworkError{}};
    if (status == QRCodeStatus::secretsMissing) return State{State::SecretsError{}};
    return State{State::Pending{}};
}

}  // namespace

MyQRCodesDetailsPresenter::MyQRCodesDetailsPresenter(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

// Static and free of presenter state: the page depends on the slip and status alone, so the same
// call serves the first display, retries and progress updates.
MyQRCodesDetailUIModel MyQRCodesDetailsPresenter::makePage(const BaseBetSlipDomainModel& slip,
                                                          std::optional<QRCodeStatus> status) {
    MyQRCodesDetailUIModel page;
    page.betSlipId = slip.id();
    page.state = state(slip, status);
    visitBetSlip(
        slip,
        [&](const OddsBettingBetSlipDomainModel& odds) {
            std::int64_t sum = 0;
            // Used by the single type only: bets of 5 and 10 give a total of 15, and a sum of 0
            // shows the placeholder. The other types carry a stake of their own.
            for (const auto& bet : odds.betList) sum += bet.stake;
            page.firstLabelTitle = kTotalStake;
            page.secondLabelTitle = kPotentialWinnings;
            switch (odds.betListType) {
            case BetListType::single:
                page.title = R::string::deruv::myQRCodesSectionHeaderSimple(odds.betList.size());
                page.firstLabelValue = sum > 0 ? money(static_cast<double>(sum)) : placeholder();
                page.secondLabelValue = moneyAbove(odds.singleTotalWinnings, 0.01);
                break;
            case BetListType::combined:
                page.title = R::string::cart::myQRCodesSectionHeaderCombinedTitle();
                page.firstLabelValue = odds.combinedStake > 0 ? money(static_cast<double>(odds.combinedStake)) : placeholder();
                page.secondLabelValue = moneyAbove(odds.combinedWinningsWithBoost, 0.01);
                break;
            case BetListType::multiple:
                page.title = R::string::cart::myQRCodesSectionHeaderMultipleTitle();
                // The total is optional here, so it is tested for presence before its value is
                // read; absent and 0 both show the placeholder.
                page.firstLabelValue = odds.multipleTotalStake && *odds.multipleTotalStake > 0
                                           ? money(static_cast<double>(*odds.multipleTotalStake))
                                           : placeholder();
                page.secondLabelValue = moneyAbove(odds.multipleWinnings, 0.01);
                break;
            }
            // Visibility depends on the boost alone: a boost without additional winnings is still
            // shown, with the no-value text.
            page.isCombiBoostVisible = odds.combinedBoost.has_value();
            if (!odds.combinedBoost || !odds.combinedBoost->additionalWinnings) {
                page.combiBoostAdditionalWinnings = R::string::cart::myCartBoostWinningsNoValue();
            } else {
                // Rounded before formatting, so the amount shown doesn't promise more than the
                // slip yields.
                page.combiBoostAdditionalWinnings =
                    moneyAbove(MyQRCodesTextFormatter::roundedDownToCents(*odds.combinedBoost->additionalWinnings), 0.01);
            }
            // Without a boost, percentText receives nullopt, as it does for a boost that lacks a
            // percentage.
            page.combiBoostPercent =
                MyQRCodesTextFormatter::percentText(odds.combinedBoost ? odds.combinedBoost->percentage : std::nullopt);
        },
        [&](const BoostedOddsBetSlipDomainModel& boosted) {
            page.title = "COTES BOOSTÉES";
            page.firstLabelTitle = kTotalStake;
            page.firstLabelValue = moneyAbove(static_cast<double>(boosted.totalStake()), 0.01);
            page.secondLabelTitle = kPotentialWinnings;
            page.secondLabelValue = moneyAbove(boosted.winnings, 0.01);
        },
        [&](const TombraSportsBetSlipDomainModel& pool) {
            page.title = "TOMBRA SPORTS";
            page.firstLabelTitle = "Nombre de grilles :";
            // The first figure is a count of lines, not an amount, so the total stake moves to the
            // second place. Three lines show "3".
            page.firstLabelValue = std::to_string(pool.bets.size());
            page.secondLabelTitle = kTotalStake;
            page.secondLabelValue = pool.summary.totalStake >= 1 ? money(static_cast<double>(pool.summary.totalStake))
                                                                 : placeholder();
        });
    return page;
}

// The callback can outlive the presenter, so it holds only a weak pointer and does nothing once
// the presenter is gone. A report without a slip is dropped, as there is no page to build.
MyQRCodesRepositoryProtocol::Progress MyQRCodesDetailsPresenter::progressToView() {
    return [weak = weak_from_this()](QRCodeStatus status, std::shared_ptr<BaseBetSlipDomainModel> slip) {
        const auto self = weak.lock();
        if (!self || !slip) return;
        // Locks again because the presenter may go or the view be detached while the block waits
        // in the queue. The captured slip stays alive until its page is built.
        auto show = [weak, status, slip] {
            const auto presenter = weak.lock();
            if (presenter && presenter->m_view) presenter->m_view->update(makePage(*slip, status));
        };
        if (self->m_dependencies.mainQueue) {
            self->m_dependencies.mainQueue->async(std::move(show));
        } else {
            // With no queue the update runs at once, on whichever thread reported the progress.
            show();
        }
    };
}

void MyQRCodesDetailsPresenter::viewDidLoad() {
    std::vector<MyQRCodesDetailUIModel> pages;
    for (const auto& slip : m_dependencies.myQRCodesUseCase->getValidBetSlips()) {
        // No status is known yet, so a slip without an image starts as pending.
        if (slip) pages.push_back(makePage(*slip, std::nullopt));
    }
    if (m_view) m_view->display(pages);
    // Comes after display, so that each update finds its page already in the view, even if
    // progress is reported during this very call.
    m_dependencies.myQRCodesDetailUseCase->generateMissingQRCodes(progressToView());
    std::optional<std::string> message;
    if (m_dependencies.responsibleGamblingMessage) message = m_dependencies.responsibleGamblingMessage();
    if (m_view) m_view->showResponsibleGambling(message.value_or(kDefaultResponsibleGambling));
}

// Each chosen slip that is still valid and has no image goes back to pending, which clears its
// error before the new attempt starts.
void MyQRCodesDetailsPresenter::retry(const std::vector<std::string>& betSlipIds) {
    for (const auto& slip : m_dependencies.myQRCodesUseCase->getValidBetSlips()) {
        if (!slip || std::find(betSlipIds.begin(), betSlipIds.end(), slip->id()) == betSlipIds.end()) continue;
        if (m_view) m_view->update(makePage(*slip, std::nullopt));
    }
    // Receives the ids as given, including those that matched no valid slip above. The retry is
    // then tracked once per call, however many slips it covers.
    m_dependencies.myQRCodesUseCase->generateQRCodes(betSlipIds, progressToView());
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackRetry();
}

void MyQRCodesDetailsPresenter::didShowBetSlip(const std::string& id, std::optional<MyQRCodesDetailPageSource> source) {
    // Saving comes first and doesn't depend on tracking: without a tracking use case the slip is
    // still saved.
    const auto [slip, isNew] = m_dependencies.myQRCodesDetailUseCase->saveBetSlipToMyBets(id);
    if (!slip) return;
    auto* tracking = m_dependencies.trackingUseCase.get();
    if (!tracking) return;
    // Sent at each display, whereas the next event is sent only when the save reports the slip as
    // new. Showing the same page again thus repeats this one alone.
    tracking->trackDisplayedQRCodeAttribution();
    if (isNew) tracking->trackDisplayedQRCode(*slip);
    // Both arrows count as one kind of event. A page shown without a source, rather than reached
    // by arrow or swipe, sends no navigation event.
    if (source == MyQRCodesDetailPageSource::previousArrow || source == MyQRCodesDetailPageSource::nextArrow) {
        tracking->trackPageArrow();
    } else if (source == MyQRCodesDetailPageSource::swipe) {
        tracking->trackPageSwipe();
    }
}

// The tap is tracked even when no route has been set; in that case nothing opens.
void MyQRCodesDetailsPresenter::showPointOfSale() {
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackPointsOfSaleMap();
    if (m_routes.goToPointsOfSaleMap) m_routes.goToPointsOfSaleMap();
}

}  // namespace quorva
