/*
 * Passes each tracking event of the code screens straight to the repository given at construction.
 * Nothing is filtered, counted or reordered on the way, and no state is kept beyond the shared
 * pointer, so how often an event is sent depends on the callers alone.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingUseCase.h"

namespace quorva {

// The repository must not be null: every method below dereferences the pointer without a check,
// and it is never replaced later.
MyQRCodesTrackingUseCase::MyQRCodesTrackingUseCase(std::shared_ptr<MyQRCodesTrackingRepositoryProtocol> trackingRepository)
    : m_trackingRepository(std::move(trackingRepository)) {}

// The list goes on by reference as the caller built it, empty or not, so its order reaches the
// repository unchanged.
void MyQRCodesTrackingUseCase::trackScreen(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips) {
    m_trackingRepository->trackScreen(betSlips);
}
void MyQRCodesTrackingUseCase::trackDisplayedQRCode(const BaseBetSlipDomainModel& betSlip) {
    m_trackingRepository->trackDisplayedQRCode(betSlip);
}
void MyQRCodesTrackingUseCase::trackDisplayedQRCodeAttribution() { m_trackingRepository->trackDisplayedQRCodeAttribution(); }
void MyQRCodesTrackingUseCase::trackRestart(const BaseBetSlipDomainModel& betSlip) { m_trackingRepository->trackRestart(betSlip); }
void MyQRCodesTrackingUseCase::trackShare(const BaseBetSlipDomainModel& betSlip) { m_trackingRepository->trackShare(betSlip); }
void MyQRCodesTrackingUseCase::trackDelete(const BaseBetSlipDomainModel& betSlip) { m_trackingRepository->trackDelete(betSlip); }
void MyQRCodesTrackingUseCase::trackOpenQRCode(const BaseBetSlipDomainModel& betSlip) {
    m_trackingRepository->trackOpenQRCode(betSlip);
}
void MyQRCodesTrackingUseCase::trackNotificationsSwitch(bool isOn) { m_trackingRepository->trackNotificationsSwitch(isOn); }
void MyQRCodesTrackingUseCase::trackPageArrow() { m_trackingRepository->trackPageArrow(); }
void MyQRCodesTrackingUseCase::trackPageSwipe() { m_trackingRepository->trackPageSwipe(); }
void MyQRCodesTrackingUseCase::trackScreenshot() { m_trackingRepository->trackScreenshot(); }
void MyQRCodesTrackingUseCase::trackRetry() { m_trackingRepository->trackRetry(); }
void MyQRCodesTrackingUseCase::trackPointsOfSaleMap() { m_trackingRepository->trackPointsOfSaleMap(); }
void MyQRCodesTrackingUseCase::trackMoreActionsShown() { m_trackingRepository->trackMoreActionsShown(); }
void MyQRCodesTrackingUseCase::trackMoreActionsCancelled() { m_trackingRepository->trackMoreActionsCancelled(); }
// The link is handed over as given, neither parsed nor checked here, and an empty one would still
// be sent on.
void MyQRCodesTrackingUseCase::trackShowGrids(const std::string& deeplink) { m_trackingRepository->trackShowGrids(deeplink); }

}  // namespace quorva
