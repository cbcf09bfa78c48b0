/*
 * Connects the share screen to its use cases: load turns a validated slip into a model for the
 * view, share starts the screenshot, and onShareFailure logs and alerts. The view is held weakly
 * and locked at each use, so calls made after it is gone skip it.
 */
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePresenter.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

BetSharePresenter::BetSharePresenter(std::shared_ptr<BetShareUseCaseProtocol> betShareUseCase,
                                     std::shared_ptr<BetShareTrackingUseCaseProtocol> trackingUseCase, std::string timeZoneId)
    : m_betShareUseCase(std::move(betShareUseCase)),
      m_trackingUseCase(std::move(trackingUseCase)),
      m_timeZoneId(std::move(timeZoneId)) {}

void BetSharePresenter::load(const std::string& betSlipId, const BetSlipType& type) {
    const auto slip = m_betShareUseCase->getValidatedBetSlip(betSlipId, type);
    // Without a slip, or without a status for it just below, nothing is displayed and no screen
    // hit is sent.
    if (!slip) return;
    const auto status = betShareStatus(*slip);
    if (!status) return;
    const auto model = BetShareUIModel::make(*slip, *status, m_timeZoneId);
    if (const auto view = m_view.lock()) view->display(model);
    // The hit uses the tracking part of the displayed model, so both describe the same slip.
    m_trackingUseCase->trackBetShareScreen(model.tracking);
}

void BetSharePresenter::share(const BetShareTrackingModel& tracking) {
    // Tracked before the screenshot is requested, so a share whose picture then fails is counted
    // too.
    m_trackingUseCase->trackBetShareShare(tracking);
    if (const auto view = m_view.lock()) view->shareScreenshot();
}

void BetSharePresenter::onShareFailure() {
    DLOG_ERROR_MESSAGE(LogErrorDomain::betShareDataImageRendering, "Share failure : Could not generate image from betShare screen!!");
    if (const auto view = m_view.lock()) {
        view->showErrorAlert(R::string::cart::betShareErrorsDefaultTitle(), R::string::cart::betShareErrorsDefaultBody(),
                             R::string::common::close());
    }
}

}  // namespace quorva
