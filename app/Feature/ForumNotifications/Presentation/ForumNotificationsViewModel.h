#pragma once

#include "app/Feature/ForumNotifications/Domain/ForumNotificationsTrackingUseCaseProtocol.h"
#include "app/Feature/ForumNotifications/Domain/ForumNotificationsUseCase.h"
#include "app/Utils/Helpers/AppLifecycleObserving.h"
#include "app/Utils/Push/PushOptinSwitchRule.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <functional>
#include <memory>

namespace quorva {

// What the forum notification screen shows.
struct ForumNotificationsViewState {
    bool isEnabled = false;
    bool isSystemSettingsAlertShown = false;
    bool isPushAdaptationAlertShown = false;
    bool operator==(const ForumNotificationsViewState&) const = default;
};

// The forum notification switch and its two pop-ins. The use case answers on any thread;
// the state changes on the main queue only.
class ForumNotificationsViewModel final : public AppLifecycleObserving,
                                          public std::enable_shared_from_this<ForumNotificationsViewModel> {
public:
    struct Routes {
        std::function<void()> openSystemNotificationSettings;
        std::function<void()> openManageCookies;
    };

    ForumNotificationsViewModel(std::shared_ptr<ForumNotificationsUseCaseProtocol> useCase,
                                std::shared_ptr<platform::DispatchQueueProtocol> queueDispatcher,
                                std::shared_ptr<ForumNotificationsTrackingUseCaseProtocol> trackingUseCase)
        : m_useCase(std::move(useCase)), m_queueDispatcher(std::move(queueDispatcher)), m_trackingUseCase(std::move(trackingUseCase)) {}

    // Set by the navigation when it shows the screen.
    void setRoutes(Routes routes) { m_routes = std::move(routes); }

    const ForumNotificationsViewState& state() const { return m_state; }
    [[nodiscard]] platform::Cancellable observe(std::function<void(const ForumNotificationsViewState&)> observer) const {
        return m_subject.sink(std::move(observer));
    }
    std::optional<bool> lastCommittedValue() const { return m_switchRule.lastCommittedValue(); }

    // The screen came on: read the choice and count the page.
    void viewWillAppear();
    void refresh();
    // The player flipped the switch.
    void setIsEnabled(bool isEnabled);

    void onRedirectToSystemNotificationsTouched();
    void onRedirectToManageCookiesTouched();
    void onCancelAlertTouched();

    void appWillResignActive() override {}
    void appDidBecomeActive() override { refresh(); }

private:
    void apply(bool readValue);
    void handle(ForumNotificationsError error);
    void publish();

    ForumNotificationsViewState m_state;
    platform::CurrentValueSubject<ForumNotificationsViewState> m_subject{ForumNotificationsViewState{}};
    PushOptinSwitchRule m_switchRule;
    std::shared_ptr<ForumNotificationsUseCaseProtocol> m_useCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_queueDispatcher;
    std::shared_ptr<ForumNotificationsTrackingUseCaseProtocol> m_trackingUseCase;
    Routes m_routes;
};

}  // namespace quorva
