#pragma once

#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/Helpers/AppLifecycleObserving.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/concurrency/RepeatingTimer.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/reactive/PassthroughSubject.h"
#include "platform/reactive/Publisher.h"

#include <memory>

namespace quorva {

class ArjelUseCaseProtocol {
public:
    virtual ~ArjelUseCaseProtocol() = default;
    virtual const ConfigurationUseCaseProtocol& configurationUseCase() const = 0;
    virtual int rawArjelState() const = 0;
    virtual void setRawArjelState(int value) = 0;
    // Each new raw value, on the thread that set it; nothing on subscription.
    virtual platform::Publisher<int> rawArjelStatePublisher() const = 0;
};

// The one clock of the regulator notice: every screen showing it reads the same state, which
// alternates between its two texts each interval while the app is active.
class ArjelUseCase final : public ArjelUseCaseProtocol,
                           public AppLifecycleObserving,
                           public std::enable_shared_from_this<ArjelUseCase> {
public:
    static constexpr auto kSwitchingTimeInterval = std::chrono::seconds(180);
    static constexpr auto kSwitchingTolerance = std::chrono::seconds(5);

    // Starts the timer on `queue` (the main queue) and registers with the broadcaster.
    static std::shared_ptr<ArjelUseCase> make(std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                              std::shared_ptr<platform::DispatchQueueProtocol> queue,
                                              platform::NotificationBroadcaster& broadcaster,
                                              platform::Duration switchingTimeInterval = kSwitchingTimeInterval,
                                              platform::Duration switchingTolerance = kSwitchingTolerance);

    const ConfigurationUseCaseProtocol& configurationUseCase() const override { return *m_configurationUseCase; }
    int rawArjelState() const override { return m_rawArjelState; }
    void setRawArjelState(int value) override;
    platform::Publisher<int> rawArjelStatePublisher() const override { return m_subject.publisher(); }

    // A fresh full interval from now.
    void startTimer();
    // 0 and 1 swap; any other value stays.
    void switchState();
    bool isSwitching() const { return m_timer != nullptr; }

    void appWillResignActive() override { m_timer.reset(); }
    void appDidBecomeActive() override { startTimer(); }

    ArjelUseCase(std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                 std::shared_ptr<platform::DispatchQueueProtocol> queue, platform::Duration switchingTimeInterval,
                 platform::Duration switchingTolerance);

private:
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_queue;
    int m_rawArjelState = 0;
    platform::Duration m_switchingTolerance;
    platform::Duration m_switchingTimeInterval;
    std::unique_ptr<platform::RepeatingTimer> m_timer;
    platform::PassthroughSubject<int> m_subject;
};

}  // namespace quorva
