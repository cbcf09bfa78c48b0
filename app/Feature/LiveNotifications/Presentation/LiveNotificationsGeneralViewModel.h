#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCaseProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCase.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsPresentationModels.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSettingsCoordinatorProtocol.h"
#include "app/Utils/Helpers/AppLifecycleObserving.h"
#include "app/Utils/Push/PushOptinSwitchRule.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <memory>
#include <optional>

namespace quorva {

// The general live-score settings: the global switch, the sports and the two pop-ins. The
// use case answers on any thread; every answer is applied on the main queue.
class LiveNotificationsGeneralViewModel final : public AppLifecycleObserving,
                                                public std::enable_shared_from_this<LiveNotificationsGeneralViewModel> {
public:
    LiveNotificationsGeneralViewModel(std::optional<std::int64_t> sportId,
                                      std::shared_ptr<LiveNotificationsSettingsUseCaseProtocol> liveNotificationsSettingsUseCase,
                                      std::shared_ptr<LiveNotificationsTrackingUseCaseProtocol> trackingUseCase,
                                      std::weak_ptr<LiveNotificationsSettingsCoordinatorProtocol> coordinator,
                                      std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);

    // What the screen shows; observers hear each change, on the main queue.
    const LiveNotificationsGeneralViewState& state() const { return m_state; }
    [[nodiscard]] platform::Cancellable observe(std::function<void(const LiveNotificationsGeneralViewState&)> observer) const {
        return m_subject.sink(std::move(observer));
    }
    std::optional<bool> lastCommittedValue() const { return m_switchRule.lastCommittedValue(); }

    // The screen came on: reload and count the page.
    void viewWillAppear();
    void loadSettings();
    // The player flipped the global switch.
    void setIsGeneralToggleOn(bool isOn);
    std::optional<LiveNotificationsSportDomainModel> getSportConfigurationAtRow(std::int64_t row) const;
    void didTapSportRow(std::int64_t row);

    // The pop-ins' buttons: each closes its pop-in first.
    void didTouchSystemAlertPrimary();
    void didTouchCookiesAlertPrimary();
    void didTouchAlertSecondary();

    void appWillResignActive() override {}
    void appDidBecomeActive() override { loadSettings(); }

private:
    void apply(const LiveNotificationsSettingsDomainModel& settings);
    void applyCommit(bool isOn, std::optional<SetLiveNotificationOptinError> error);
    void openRequestedSport();
    void publish();

    LiveNotificationsGeneralViewState m_state;
    platform::CurrentValueSubject<LiveNotificationsGeneralViewState> m_subject{LiveNotificationsGeneralViewState{}};
    PushOptinSwitchRule m_switchRule;
    std::optional<LiveNotificationsSettingsDomainModel> m_liveNotificationsSettingsDomainModel;
    std::optional<std::int64_t> m_sportId;
    std::shared_ptr<LiveNotificationsSettingsUseCaseProtocol> m_liveNotificationsSettingsUseCase;
    std::shared_ptr<LiveNotificationsTrackingUseCaseProtocol> m_trackingUseCase;
    std::weak_ptr<LiveNotificationsSettingsCoordinatorProtocol> m_coordinator;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
};

}  // namespace quorva
