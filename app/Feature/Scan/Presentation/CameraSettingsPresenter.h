#pragma once

#include "app/Feature/Scan/Domain/CameraAuthorizationUseCaseProtocol.h"
#include "app/Feature/Scan/Presentation/CameraSettingsViewProtocol.h"

#include <memory>

namespace quorva {

// The camera's permission in the app's settings: the desktop has no system page for it, so
// this switch is where a refusal is taken back, or an access withdrawn.
class CameraSettingsPresenter final {
public:
    explicit CameraSettingsPresenter(std::shared_ptr<CameraAuthorizationUseCaseProtocol> cameraAuthorizationUseCase)
        : m_cameraAuthorizationUseCase(std::move(cameraAuthorizationUseCase)) {}

    void setView(std::weak_ptr<CameraSettingsViewProtocol> view) { m_view = std::move(view); }

    // The status is read again each time, so the switch follows an answer given on the scan.
    void onViewWillAppear();
    void didChangeSwitch(bool isOn);

private:
    std::weak_ptr<CameraSettingsViewProtocol> m_view;
    std::shared_ptr<CameraAuthorizationUseCaseProtocol> m_cameraAuthorizationUseCase;
};

}  // namespace quorva
