#pragma once

#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSettingsCoordinatorProtocol.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSportDetailViewModel.h"

#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorva {

// Builds the general live-score settings and the screen of one sport, pushed on the stack
// that shows the general screen.
class LiveNotificationsSettingsCoordinator final : public LiveNotificationsSettingsCoordinatorProtocol,
                                                   public std::enable_shared_from_this<LiveNotificationsSettingsCoordinator> {
public:
    struct Services {
        std::function<std::shared_ptr<LiveNotificationsSettingsUseCaseProtocol>()> makeSettingsUseCase;
        std::function<std::shared_ptr<LiveNotificationsTrackingUseCaseProtocol>()> makeTrackingUseCase;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
        std::function<void()> openSystemNotificationSettings;
        std::function<void()> openManageCookies;
    };

    explicit LiveNotificationsSettingsCoordinator(Services services) : m_services(std::move(services)) {}

    // The general screen, opening the sport `sportId` over it once its settings are loaded.
    // The screen keeps its coordinator.
    std::shared_ptr<platform::ui::ViewController> start(std::optional<std::int64_t> sportId);

    void showSportDetail(std::int64_t sportId, const std::string& sportName,
                         const std::vector<LiveNotificationTypeDomainModel>& notificationTypes) override;
    void openSystemNotificationSettings() override {
        if (m_services.openSystemNotificationSettings) m_services.openSystemNotificationSettings();
    }
    void openManageCookies() override {
        if (m_services.openManageCookies) m_services.openManageCookies();
    }

private:
    Services m_services;
    std::weak_ptr<platform::ui::ViewController> m_generalScreen;
};

}  // namespace quorva
