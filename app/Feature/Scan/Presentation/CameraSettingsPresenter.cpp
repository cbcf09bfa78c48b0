/*
 * Shows the camera permission on the settings switch and writes the player's changes back through
 * the use case.
 */
#include "app/Feature/Scan/Presentation/CameraSettingsPresenter.h"

namespace quorva {

void CameraSettingsPresenter::onViewWillAppear() {
    const bool allowed = m_cameraAuthorizationUseCase->authorizationStatus() == CameraAuthorizationStatus::authorized;
    if (const auto view = m_view.lock()) view->showAllowed(allowed);
}

void CameraSettingsPresenter::didChangeSwitch(bool isOn) {
    m_cameraAuthorizationUseCase->setAuthorized(isOn);
    // Reads the status back, so the switch shows what the use case reports.
    onViewWillAppear();
}

}  // namespace quorva
