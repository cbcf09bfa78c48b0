/*
 * Drives the camera permission screen from the current authorization status, which is read afresh
 * on each appearance and each button press instead of being stored. The status picks the path: ask
 * the player, send them to the settings, or leave for the scanner. An answer to the question comes
 * back through the main queue and either opens the scanner or shows the refused state. View and
 * coordinator are held weakly, so a call to one that is gone is skipped.
 */
#include "app/Feature/Scan/Presentation/CameraAuthorizationPresenter.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

CameraAuthorizationPresenter::CameraAuthorizationPresenter(
    std::shared_ptr<CameraAuthorizationUseCaseProtocol> cameraAuthorizationUseCase,
    std::shared_ptr<ScanTrackingUseCaseProtocol> trackingUseCase, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_cameraAuthorizationUseCase(std::move(cameraAuthorizationUseCase)),
      m_trackingUseCase(std::move(trackingUseCase)),
      m_mainQueue(std::move(mainQueue)) {}

void CameraAuthorizationPresenter::navigateToScan() {
    if (const auto coordinator = m_coordinator.lock()) coordinator->navigateToScan();
}

// The screen is tracked even when the view is gone. A refusal given on this screen tracks it a
// second time, now as refused.
void CameraAuthorizationPresenter::showState(bool isRefused) {
    if (const auto view = m_view.lock()) view->update(isRefused);
    m_trackingUseCase->trackCameraAuthorizationScreen(isRefused);
}

void CameraAuthorizationPresenter::onViewWillAppear() {
    switch (m_cameraAuthorizationUseCase->authorizationStatus()) {
        case CameraAuthorizationStatus::authorized:
            // The way back from the app's camera setting once the access is allowed there: the
            // screen gives way to the scanner, as it was made to.
            DLOG_INFO("CameraAuthorization appeared with the access allowed, opening the scanner");
            navigateToScan();
            return;
        case CameraAuthorizationStatus::notDetermined: showState(false); return;
        // Restricted is shown like denied: in neither case does the button ask for access.
        case CameraAuthorizationStatus::restricted:
        case CameraAuthorizationStatus::denied: showState(true); return;
    }
}

void CameraAuthorizationPresenter::onAction() {
    switch (m_cameraAuthorizationUseCase->authorizationStatus()) {
        case CameraAuthorizationStatus::authorized:
            DLOG_ERROR_MESSAGE(LogErrorDomain::scanUiAuthorizationMismatch,
                               "CameraAuthorization button touched but status is authorized");
            navigateToScan();
            return;
        case CameraAuthorizationStatus::notDetermined: {
            std::weak_ptr<CameraAuthorizationPresenter> weakSelf = weak_from_this();
            const auto queue = m_mainQueue;
            // The answer may come on any thread, so it is moved to the main queue before the
            // presenter is touched. The queue is captured on its own to make that possible without
            // the presenter, and the weak reference lets an answer that comes after the screen has
            // gone be dropped.
            m_cameraAuthorizationUseCase->requestAccess([weakSelf, queue](bool granted) {
                queue->async([weakSelf, granted] {
                    if (const auto self = weakSelf.lock()) self->handleAccessResponse(granted);
                });
            });
            // False describes the state at the moment of the click, not the player's answer, which
            // may still be pending.
            m_trackingUseCase->trackCameraAuthorizationClick(false);
            return;
        }
        case CameraAuthorizationStatus::restricted:
        case CameraAuthorizationStatus::denied:
            // No answer comes back from the settings here; a change made there is noticed when
            // onViewWillAppear reads the status again.
            if (const auto coordinator = m_coordinator.lock()) coordinator->openSettings();
            m_trackingUseCase->trackCameraAuthorizationClick(true);
            return;
    }
}

// Must run on the main queue, as it updates the view or navigates directly.
void CameraAuthorizationPresenter::handleAccessResponse(bool granted) {
    if (granted) {
        navigateToScan();
        return;
    }
    showState(true);
}

}  // namespace quorva
