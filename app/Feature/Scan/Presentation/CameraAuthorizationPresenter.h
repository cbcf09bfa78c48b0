#pragma once

#include "app/Feature/Scan/Domain/CameraAuthorizationUseCaseProtocol.h"
#include "app/Feature/Scan/Domain/ScanTrackingUseCaseProtocol.h"
#include "app/Feature/Scan/Presentation/CameraAuthorizationViewProtocol.h"
#include "app/Feature/Scan/Presentation/ScanCoordinatorProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>

namespace quorva {

// The camera permission screen: asks for the access the first time, sends the player to the
// settings once it was refused, and opens the scanner as soon as it is granted.
class CameraAuthorizationPresenter final : public std::enable_shared_from_this<CameraAuthorizationPresenter> {
public:
    CameraAuthorizationPresenter(std::shared_ptr<CameraAuthorizationUseCaseProtocol> cameraAuthorizationUseCase,
                                 std::shared_ptr<ScanTrackingUseCaseProtocol> trackingUseCase,
                                 std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    void setView(std::weak_ptr<CameraAuthorizationViewProtocol> view) { m_view = std::move(view); }
    void setCoordinator(std::weak_ptr<ScanCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    void onViewWillAppear();
    void onAction();

private:
    void showState(bool isRefused);
    void handleAccessResponse(bool granted);
    void navigateToScan();

    std::weak_ptr<CameraAuthorizationViewProtocol> m_view;
    std::weak_ptr<ScanCoordinatorProtocol> m_coordinator;
    std::shared_ptr<CameraAuthorizationUseCaseProtocol> m_cameraAuthorizationUseCase;
    std::shared_ptr<ScanTrackingUseCaseProtocol> m_trackingUseCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
};

}  // namespace quorva
