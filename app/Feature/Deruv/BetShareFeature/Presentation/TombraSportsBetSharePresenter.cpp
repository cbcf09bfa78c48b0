/*
 * Loads a stored slip, turns it into a ticket model, shows it and reports the screen to tracking.
 * A slip that is missing, of another kind or lacking the needed data ends the load without display
 * or tracking. A share is tracked first and then sent to the view, and a failed picture is logged
 * and answered with an alert. The view is held weakly and locked for each call, so a closed screen
 * is skipped.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetSharePresenter.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsReportsMapping.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"

#include <algorithm>

namespace quorva {

namespace {

// A line wins when it reaches the lowest paying rank's number of correct picks; a grid that
// names no rank lets every line win.
bool wins(std::int64_t count, const std::optional<std::vector<std::int64_t>>& pronostics) {
    // Taking the last entry relies on the ranks running from most correct picks to fewest: with
    // 14, 13, 12, a line of 12 wins and one of 11 does not.
    return !pronostics || pronostics->empty() || count >= pronostics->back();
}

}  // namespace

TombraSportsBetSharePresenter::TombraSportsBetSharePresenter(std::shared_ptr<BetShareUseCaseProtocol> betShareUseCase,
                                                             std::shared_ptr<BetShareTrackingUseCaseProtocol> trackingUseCase,
                                                             std::function<Clock()> clock)
    : m_betShareUseCase(std::move(betShareUseCase)), m_trackingUseCase(std::move(trackingUseCase)), m_clock(std::move(clock)) {}

std::optional<TombraSportsBetShareUIModel> TombraSportsBetSharePresenter::makeUIModel(
    const TombraSportsValidatedBetSlipDomainModel& betSlip, const Clock& clock) {
    const TombraSportsGridDomainModel& grid = betSlip.grid;
    const auto best = betSlip.bestBet();
    // Without a best line or a list of events there is no score to write, so no model is made.
    if (!best || !grid.events) return std::nullopt;
    const std::int64_t bestCount = betSlip.correctPicksCount(*best);
    const bool won = std::any_of(betSlip.tombraBets.begin(), betSlip.tombraBets.end(), [&](const auto& line) {
        return wins(betSlip.correctPicksCount(line), grid.pronostics);
    });

    TombraSportsBetShareUIModel model;
    model.id = betSlip.id;
    model.status = won ? TombraSportsBetShareStatus::win : TombraSportsBetShareStatus::lost;
    // Nine correct picks out of fifteen events give "9/15"; tracking receives the same text.
    model.title = std::to_string(bestCount) + "/" + std::to_string(grid.events->size());
    model.titleCaption = R::string::betShare::tombraSportsTitleCaption();
    model.pictoImageName = "TombraSports/WhitePictos/tombra_" + std::to_string(grid.type.id);
    model.pictoAccessibilityLabel = grid.type.label;
    model.pictoAccessibilityIdentifierSuffix = grid.type.deeplink;
    model.bet = TombraSportsMyBetsPresentationMapping::mapBet(*best, betSlip, TombraSportsGridRowsContext::betShare, clock);
    model.reports = TombraSportsReportsMapping::reports(grid);
    using Tracking = TombraSportsBetShareTrackingModel;
    // The values are matched by position, so their order must follow the tracking model.
    model.tracking = Tracking{won ? Tracking::State::win : Tracking::State::lost, won ? Tracking::Visual::win : Tracking::Visual::lost,
                              grid.type.deeplink, betSlip.summary.totalStake, model.title};
    return model;
}

void TombraSportsBetSharePresenter::load(const std::string& betSlipId, const BetSlipType& type) {
    const auto slip = m_betShareUseCase->getValidatedBetSlip(betSlipId, type);
    if (!slip) return;
    const auto* pool = std::get_if<TombraSportsValidatedBetSlipDomainModel>(&slip->slip);
    if (!pool) return;
    // Calling an empty std::function would throw, so a missing clock is replaced by a default one.
    const auto model = makeUIModel(*pool, m_clock ? m_clock() : Clock{});
    if (!model) return;
    // Only the display depends on a living view; the tracking below runs either way.
    if (const auto view = m_view.lock()) view->display(*model);
    m_trackingUseCase->trackTombraSportsBetShareScreen(model->tracking);
}

void TombraSportsBetSharePresenter::share(const TombraSportsBetShareTrackingModel& tracking) {
    m_trackingUseCase->trackTombraSportsBetShareShare(tracking);
    if (const auto view = m_view.lock()) view->shareScreenshot();
}

void TombraSportsBetSharePresenter::onShareFailure() {
    DLOG_ERROR_MESSAGE(LogErrorDomain::betShareDataImageRendering,
                       "Share failure : Could not generate image from Tombra Sports BetShare screen!!");
    if (const auto view = m_view.lock()) {
        view->showErrorAlert(R::string::cart::betShareErrorsDefaultTitle(), R::string::cart::betShareErrorsDefaultBody(),
                             R::string::common::close());
    }
}

}  // namespace quorva
