/*
 * Turns the stored betting slips into sections of display rows and carries out the actions taken
 * on them. Loading asks the use case for valid slips, sends each to the makeSection overload for
 * its kind, and hands the view either the sections or the empty state. Each section has the same
 * shape: notice first, one row per bet in the part that expands, then summary and actions. Answers
 * that may come later pass through onMain, which drops them once the presenter or its view is
 * gone. Tracking, notifications and routes are optional and are checked before use.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesPresenter.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTextFormatter.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/DateFormatter.h"

namespace quorva {

namespace {

using CartFormatting::money;
using CartFormatting::placeholder;
using MyQRCodesTextFormatter::moneyAbove;

// Callers pass a minimum of 1, so a stake of 0 appears as the placeholder instead of a zero
// amount.
std::string stakeText(std::int64_t stake, std::int64_t minimum) {
    return stake >= minimum ? money(static_cast<double>(stake)) : placeholder();
}

CartStyledText styled(const std::string& text, ZNTTextStyle style) { return CartStyledText{{{text, style}}}; }

// Negative odds stand for no value and give the placeholder; zero is still formatted.
CartStyledText oddsText(double odds) {
    return styled(odds >= 0 ? CartFormatting::odds(odds) : placeholder(), ZNTTextStyle::m_14_semibold_darkblue);
}

// Works for any bet type with a stake field. An empty list adds up to 0, which stakeText then
// turns into the placeholder.
std::int64_t sumOfStakes(const auto& bets) {
    std::int64_t total = 0;
    for (const auto& bet : bets) total += bet.stake;
    return total;
}

// Lets callers list rows of different types in one pair of braces; the vector is taken by value so
// that each row can be moved into its wrapper.
std::vector<MyQRCodesRowElement> elements(std::vector<MyQRCodesRowUIModel> rows) {
    std::vector<MyQRCodesRowElement> wrapped;
    for (auto& row : rows) wrapped.push_back({std::move(row)});
    return wrapped;
}

}  // namespace

MyQRCodesPresenter::MyQRCodesPresenter(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {
    // Reads the member, not the parameter, which has just been moved from. Afterwards the zone id
    // is settled, so dateText can pass it on without a fallback.
    if (m_dependencies.timeZoneId.empty()) m_dependencies.timeZoneId = ZNTDesignSystem::DateFormatter::systemTimeZoneId();
}

// Runs work with a live presenter and view, or not at all. The weak pointer keeps queued work from
// prolonging the presenter's life, and the view is checked when the work runs, since it may go
// while the work waits. The presenter has to be owned by a shared_ptr, or the lock fails and the
// work is silently lost. With no queue set, the work runs at once on the calling thread.
void MyQRCodesPresenter::onMain(std::function<void(MyQRCodesPresenter&, MyQRCodesTabViewProtocol&)> work) {
    auto run = [weak = weak_from_this(), work = std::move(work)] {
        const auto self = weak.lock();
        if (self && self->m_view) work(*self, *self->m_view);
    };
    if (m_dependencies.mainQueue) {
        m_dependencies.mainQueue->async(std::move(run));
    } else {
        run();
    }
}

// Slips are loaded afresh on each appearance, and the same list goes to tracking, also when it is
// empty, so screen and tracking describe the same moment.
void MyQRCodesPresenter::viewWillAppear() {
    const auto slips = loadBetSlips();
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackScreen(slips);
    updateNotificationsSwitch();
}

// The slips are returned on every path, even with no view attached, because viewWillAppear tracks
// them. A null entry gets no section but stays in the returned list.
std::vector<std::shared_ptr<BaseBetSlipDomainModel>> MyQRCodesPresenter::loadBetSlips() {
    auto slips = m_dependencies.myQRCodesUseCase->getValidBetSlips();
    if (!m_view) return slips;
    if (slips.empty()) {
        m_view->showEmptyState();
        return slips;
    }
    std::vector<MyQRCodesSection> sections;
    for (const auto& slip : slips) {
        if (!slip) continue;
        // The visitor passes the slip as its concrete type, and overload resolution picks the
        // makeSection for it. A new kind of slip therefore needs its own overload.
        sections.push_back(visitBetSlip(*slip, [this](const auto& kind) { return makeSection(kind); }));
    }
    m_view->display(sections);
    return slips;
}

QRCodesNoticeUIModel MyQRCodesPresenter::notice(const BaseBetSlipDomainModel& slip) const {
    // The bundle's text has no trailing space, as in the cart's notice.
    return {R::string::cart::myCartValidateBefore() + " " + dateText(slip.validityDate())};
}

// Used for both the notice and the share message, so the two name the same deadline in the same
// time zone.
std::string MyQRCodesPresenter::dateText(platform::Date date) const {
    const auto& formatter = ZNTDesignSystem::DateFormatter::dayMonthHourMinute(m_dependencies.timeZoneId);
    return formatter.string(date);
}

// Handles three bet types that share their rows but differ in title and summary. All three
// switches on the type in this presenter, two here and one in shareText, need a case if a type is
// added.
MyQRCodesSection MyQRCodesPresenter::makeSection(const OddsBettingBetSlipDomainModel& slip) const {
    const std::size_t n = slip.betList.size();
    MyQRCodesSection section;
    section.model.betSlipId = slip.id();
    switch (slip.betListType) {
    case BetListType::single:
        section.model.title = MyQRCodesSectionHeaderTitle::makeText(R::string::deruv::myQRCodesSectionHeaderSimple(n));
        break;
    case BetListType::combined:
        section.model.title = MyQRCodesSectionHeaderTitle::makeText(R::string::cart::myQRCodesSectionHeaderCombinedTitle());
        break;
    case BetListType::multiple:
        section.model.title = MyQRCodesSectionHeaderTitle::makeText(R::string::cart::myQRCodesSectionHeaderMultipleTitle());
        break;
    }
    section.elementsBeforeExpandZone = elements({notice(slip)});
    // Two or more singles are separate bets, each with its own stake and winnings in its row. One
    // single, a combined or a multiple slip has one stake for the whole, shown in the summary
    // alone.
    const bool rowsWithStakes = slip.betListType == BetListType::single && n >= 2;
    for (const auto& bet : slip.betList) {
        const CartStyledText subtitle = MyQRCodesTextFormatter::oddsBettingBetLine(bet.indexList, bet.marketLabel, bet.selectedOutcome);
        if (rowsWithStakes) {
            section.elementsInsideExpandZone.push_back(
                {MyQRCodesSimpleBetUIModel{bet.id, bet.eventName, subtitle,
                                           styled(moneyAbove(bet.winnings, 0.01), ZNTTextStyle::m_16_bold_blue),
                                           oddsText(bet.odds), std::nullopt, stakeText(bet.stake, 1)}});
        } else {
            // The boost mark needs both conditions: the bet allows a boost and the slip actually
            // has one. A bet that allows it on a slip without a boost stays unmarked.
            section.elementsInsideExpandZone.push_back({MyQRCodesCombinedMultipleBetUIModel{
                bet.id, styled(bet.eventName, ZNTTextStyle::m_14_semibold_textternary), subtitle, oddsText(bet.odds),
                std::nullopt, n == 1, bet.isBoostEnabled && slip.combinedBoost.has_value()}});
        }
    }
    MyQRCodesRowUIModel summary;
    switch (slip.betListType) {
    case BetListType::single:
        // The stake is the sum over the bets, so singles of 5 and 10 show 15. The winnings come
        // from the slip itself, and from two bets on the title speaks of a maximum.
        summary = MyQRCodesSimpleSummaryUIModel{
            stakeText(sumOfStakes(slip.betList), 1),
            n < 2 ? R::string::cart::potentialWinnings() : R::string::cart::potentialWinningsMax(),
            moneyAbove(slip.singleTotalWinnings, 0.01), slip.id()};
        break;
    case BetListType::combined: {
        MyQRCodesCombinedSummaryUIModel combined;
        combined.betSlipId = slip.id();
        combined.stake = stakeText(slip.combinedStake, 1);
        combined.winningsTitle = R::string::cart::potentialWinnings();
        combined.winnings = moneyAbove(slip.combinedWinningsWithBoost, 0.01);
        combined.combinedTotalOdds = slip.combinedTotalOdds ? CartFormatting::odds(*slip.combinedTotalOdds) : placeholder();
        combined.isCombiBoostVisible = slip.combinedBoost.has_value();
        // Stays empty when there is no boost or the boost carries no amount. Rounding comes before
        // moneyAbove, so the 0.01 threshold is applied to the amount as it will be shown.
        std::optional<double> additional;
        if (slip.combinedBoost && slip.combinedBoost->additionalWinnings) {
            additional = MyQRCodesTextFormatter::roundedDownToCents(*slip.combinedBoost->additionalWinnings);
        }
        combined.combiBoostAdditionalWinnings = moneyAbove(additional, 0.01);
        combined.combiBoostPercent =
            MyQRCodesTextFormatter::percentText(slip.combinedBoost ? slip.combinedBoost->percentage : std::nullopt);
        summary = combined;
        break;
    }
    case BetListType::multiple:
        // The last field reads, for a multipleType of 2 over three bets, "2 sur 3". A missing
        // total stake and one of 0 both give the placeholder.
        summary = MyQRCodesMultipleSummaryUIModel{
            slip.id(),
            slip.multipleTotalStake && *slip.multipleTotalStake > 0 ? money(static_cast<double>(*slip.multipleTotalStake))
                                                                    : placeholder(),
            R::string::cart::potentialWinningsMax(), moneyAbove(slip.multipleWinnings, 0.01),
            std::to_string(slip.multipleType) + " sur " + std::to_string(n)};
        break;
    }
    section.elementsAfterExpandZone = elements({summary, MyQRCodesActionUIModel{slip.id(), true}});
    return section;
}

// Follows the same outline as the odds slip, but has no bet types: the number of bets alone
// decides the row layout.
MyQRCodesSection MyQRCodesPresenter::makeSection(const BoostedOddsBetSlipDomainModel& slip) const {
    const std::size_t n = slip.betList.size();
    MyQRCodesSection section;
    section.model.betSlipId = slip.id();
    section.model.title = MyQRCodesSectionHeaderTitle::boostedOdds();
    section.elementsBeforeExpandZone = elements({notice(slip)});
    for (const auto& bet : slip.betList) {
        // Without a sport the competition stands alone, which avoids a leading dash; with both,
        // the result is like "Football - Ligue 1".
        const std::string title = bet.sport.empty() ? bet.comp : bet.sport + " - " + bet.comp;
        std::vector<std::string> outcomes;
        for (const auto& line : bet.offerBonusList) outcomes.push_back(line.pronostic);
        const CartStyledText subtitle = MyQRCodesTextFormatter::boostedOddsBetLine(bet.indexList, bet.marketTypeLabel, outcomes);
        // Unlike oddsText, missing earlier odds give an empty string here, so no placeholder
        // appears beside the boosted odds.
        const auto oddsBefore = [](double odds) { return odds >= 0 ? CartFormatting::odds(odds) : std::string(); };
        const CartStyledText previous{{{oddsBefore(bet.oddsBefore), ZNTTextStyle::m_14_semibold_darkblue, true}}};
        CartStyledText boosted;
        // Both values are needed, as the two runs read as one expression: a bonus of 50 gives
        // "+50% = " followed by the new odds. If either is negative, no run is added and the
        // boosted text is empty.
        if (bet.odds >= 0 && bet.bonusPer >= 0) {
            boosted.runs.push_back({"+" + std::to_string(bet.bonusPer) + "% = ", ZNTTextStyle::m_14_semibold_red, false, true});
            boosted.runs.push_back({CartFormatting::odds(bet.odds), ZNTTextStyle::m_14_semibold_darkblue, false, true});
        }
        // One bet leaves its stake and winnings to the summary; several bets show their own in
        // each row.
        if (n == 1) {
            section.elementsInsideExpandZone.push_back({MyQRCodesCombinedMultipleBetUIModel{
                bet.id, styled(title, ZNTTextStyle::m_14_semibold_textternary), subtitle, previous, boosted, true, false}});
        } else {
            section.elementsInsideExpandZone.push_back(
                {MyQRCodesSimpleBetUIModel{bet.id, title, subtitle,
                                           styled(moneyAbove(bet.winnings, 0.01), ZNTTextStyle::m_16_bold_blue), previous,
                                           boosted, stakeText(bet.stake, 1)}});
        }
    }
    section.elementsAfterExpandZone = elements(
        {MyQRCodesBoostedOddsSummaryUIModel{
             slip.id(), stakeText(sumOfStakes(slip.betList), 1),
             n < 2 ? R::string::cart::potentialWinnings() : R::string::cart::potentialWinningsMax(),
             moneyAbove(slip.winnings, 0.01)},
         MyQRCodesActionUIModel{slip.id(), true}});
    return section;
}

// Has one row per grid instead of one per match, and adds a grid info row after the notice. The
// count g is signed because the row models and the comparisons below use it that way.
MyQRCodesSection MyQRCodesPresenter::makeSection(const TombraSportsBetSlipDomainModel& slip) const {
    const auto g = static_cast<std::int64_t>(slip.bets.size());
    MyQRCodesSection section;
    section.model.betSlipId = slip.id();
    section.model.title = MyQRCodesSectionHeaderTitle::tombraSport();
    section.elementsBeforeExpandZone = elements(
        {notice(slip),
         MyQRCodesTombraSportGridInfoUIModel{slip.id(), MyQRCodesTextFormatter::tombraSportTitle(slip.grid.type.label), g,
                                             slip.grid.gridNumber, slip.grid.type.deeplink,
                                             R::string::deruv::myQRCodesTombraSportGridInfoShowGrid(static_cast<std::uint64_t>(slip.grid.gridNumber))}});
    std::int64_t order = 1;
    for (const auto& bet : slip.bets) {
        MyQRCodesTombraSportBetUIModel row{bet.id, std::nullopt, std::nullopt, bet.summary.doublesCount,
                                           bet.summary.triplesCount};
        // With a single grid the number and stake stay empty, since the summary already gives the
        // same total. With two grids the rows are numbered 1 and 2, each with its own stake.
        if (g != 1) {
            row.order = order;
            row.stake = bet.summary.stake > 0
                            ? ZNTDesignSystem::ShortCurrencyFormatter::string(static_cast<double>(bet.summary.stake)).value_or(placeholder())
                            : placeholder();
        }
        ++order;
        section.elementsInsideExpandZone.push_back({row});
    }
    // The action row gets false here, while the two other kinds of slip pass true.
    section.elementsAfterExpandZone =
        elements({MyQRCodesTombraSportSummaryUIModel{slip.id(), g, stakeText(slip.summary.totalStake, 1)},
                  MyQRCodesActionUIModel{slip.id(), false}});
    return section;
}

// One handler per kind of slip, each choosing the stake by the same rule as that kind's summary
// row, so the shared message and the list agree.
std::string MyQRCodesPresenter::shareText(const BaseBetSlipDomainModel& slip) const {
    const std::string stake = visitBetSlip(
        slip,
        [](const OddsBettingBetSlipDomainModel& odds) {
            switch (odds.betListType) {
            case BetListType::single: return stakeText(sumOfStakes(odds.betList), 1);
            case BetListType::combined: return stakeText(odds.combinedStake, 1);
            case BetListType::multiple:
                return odds.multipleTotalStake ? stakeText(*odds.multipleTotalStake, 1) : placeholder();
            }
            // Reached if the type holds none of the three listed values; it also gives the lambda
            // a result on every path.
            return placeholder();
        },
        [](const BoostedOddsBetSlipDomainModel& boosted) { return stakeText(sumOfStakes(boosted.betList), 1); },
        [](const TombraSportsBetSlipDomainModel& pool) { return stakeText(pool.summary.totalStake, 1); });
    return R::string::localizable::shareEmailMessage(stake, dateText(slip.validityDate()));
}

// The state is delivered by callback, possibly after the presenter is gone, hence the weak
// pointer, and goes through onMain because it touches the view. Every state other than enabled
// shows the switch as off.
void MyQRCodesPresenter::updateNotificationsSwitch() {
    if (!m_dependencies.betSlipNotificationUseCase) return;
    m_dependencies.betSlipNotificationUseCase->getNotificationState(
        [weak = weak_from_this()](BetSlipNotificationState state) {
            if (const auto self = weak.lock()) {
                self->onMain([state](MyQRCodesPresenter&, MyQRCodesTabViewProtocol& view) {
                    view.setAlertSwitchOn(state == BetSlipNotificationState::enabled, true);
                });
            }
        });
}

// Turning on can be refused: the view then shows the popup and the switch goes back to off.
// Turning off has no answer to wait for.
void MyQRCodesPresenter::notificationsSwitchDidChange(bool isOn) {
    if (m_dependencies.betSlipNotificationUseCase) {
        if (isOn) {
            m_dependencies.betSlipNotificationUseCase->enableNotifications([weak = weak_from_this()](bool isAuthorized) {
                if (isAuthorized) return;
                if (const auto self = weak.lock()) {
                    self->onMain([](MyQRCodesPresenter&, MyQRCodesTabViewProtocol& view) {
                        view.showNotificationsDisabledPopup();
                        view.setAlertSwitchOn(false, true);
                    });
                }
            });
        } else {
            m_dependencies.betSlipNotificationUseCase->disableNotifications();
        }
    }
    // Records what the user asked for, not the outcome: it runs without waiting for the
    // authorization answer, and also when there is no notification use case.
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackNotificationsSwitch(isOn);
}

// The cart is opened even if the use case returns no slip; in that case only the tracking is
// skipped.
void MyQRCodesPresenter::restartFromBetSlip(const std::string& id) {
    if (const auto slip = m_dependencies.myQRCodesUseCase->restartFromBetSlip(id); slip && m_dependencies.trackingUseCase) {
        m_dependencies.trackingUseCase->trackRestart(*slip);
    }
    if (m_routes.showMyCartPage) m_routes.showMyCartPage();
}

// Shares the stored code image at once if there is one, otherwise generates it first. An unknown
// id ends here without any message.
void MyQRCodesPresenter::shareBetSlip(const std::string& id) {
    const auto slip = m_dependencies.myQRCodesUseCase->getBetSlip(id);
    if (!slip) return;
    // Tracked before the image is looked at, so a share that later fails for want of a code is
    // counted as well.
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackShare(*slip);
    if (slip->qrCodeImageData()) {
        if (m_view) m_view->share(*slip->qrCodeImageData(), shareText(*slip));
        return;
    }
    // The status is ignored: what counts is whether the returned slip has an image, and any other
    // result leads to the no-network alert. The image is read from the slip passed to the
    // callback, not from the one fetched above.
    m_dependencies.myQRCodesUseCase->generateQRCodes(
        {id}, [weak = weak_from_this()](QRCodeStatus, const std::shared_ptr<BaseBetSlipDomainModel>& generated) {
            const auto self = weak.lock();
            if (!self) return;
            // Captures the shared pointer by value, which keeps the generated slip alive until the
            // queued work has run.
            self->onMain([generated](MyQRCodesPresenter& presenter, MyQRCodesTabViewProtocol& view) {
                if (generated && generated->qrCodeImageData()) {
                    view.share(*generated->qrCodeImageData(), presenter.shareText(*generated));
                } else {
                    view.showNoNetworkAlert();
                }
            });
        });
}

void MyQRCodesPresenter::didShare() {
    if (m_view) m_view->showSnackbar(R::string::cart::myQRCodesActionsShareCopied());
}

// The slip handed back by the deletion is what tracking receives. The list is reloaded whether or
// not anything was deleted, and removing the last slip brings up the empty state. Calling
// loadBetSlips instead of viewWillAppear avoids counting another screen view.
void MyQRCodesPresenter::deleteBetSlip(const std::string& id) {
    if (const auto slip = m_dependencies.myQRCodesUseCase->deleteBetSlip(id); slip && m_dependencies.trackingUseCase) {
        m_dependencies.trackingUseCase->trackDelete(*slip);
    }
    loadBetSlips();
}

// Navigation does not depend on the lookup: the slip is fetched for tracking only, so an unknown
// id still opens the details.
void MyQRCodesPresenter::showQRCodeDetails(const std::string& betSlipId) {
    if (m_routes.goToQRCodeDetails) m_routes.goToQRCodeDetails(betSlipId);
    if (const auto slip = m_dependencies.myQRCodesUseCase->getBetSlip(betSlipId); slip && m_dependencies.trackingUseCase) {
        m_dependencies.trackingUseCase->trackOpenQRCode(*slip);
    }
}

// The two arguments go separate ways: the deeplink is used for tracking, the slip id for the
// route.
void MyQRCodesPresenter::showGrids(const std::string& betSlipId, const std::string& deeplink) {
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackShowGrids(deeplink);
    if (m_routes.goToMyTombraGrids) m_routes.goToMyTombraGrids(betSlipId);
}

// An unset route makes this a no-op, as with the other routes of this presenter.
void MyQRCodesPresenter::startBetting() {
    if (m_routes.goToHome) m_routes.goToHome();
}

// Records the event and changes neither the view nor the slips; the cancelled counterpart below
// works the same way.
void MyQRCodesPresenter::trackMoreActionsShown() {
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackMoreActionsShown();
}

void MyQRCodesPresenter::trackMoreActionsCancelled() {
    if (m_dependencies.trackingUseCase) m_dependencies.trackingUseCase->trackMoreActionsCancelled();
}

}  // namespace quorva
