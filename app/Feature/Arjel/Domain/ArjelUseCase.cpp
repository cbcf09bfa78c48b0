/*
 * Runs the shared alternation of the regulator notice. make creates the object, starts its timer
 * and registers it for app lifecycle events; each tick goes through switchState to
 * setRawArjelState, which stores the value and publishes it. Resigning active drops the timer and
 * becoming active starts another, while the raw state is kept in between.
 */
#include "app/Feature/Arjel/Domain/ArjelUseCase.h"

namespace quorva {

std::shared_ptr<ArjelUseCase> ArjelUseCase::make(std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                                 std::shared_ptr<platform::DispatchQueueProtocol> queue,
                                                 platform::NotificationBroadcaster& broadcaster,
                                                 platform::Duration switchingTimeInterval,
                                                 platform::Duration switchingTolerance) {
    // The shared pointer must exist before startTimer, because weak_from_this gives an empty
    // pointer inside the constructor and the ticks would then do nothing.
    auto useCase = std::make_shared<ArjelUseCase>(std::move(configurationUseCase), std::move(queue), switchingTimeInterval,
                                                  switchingTolerance);
    useCase->startTimer();
    broadcaster.registerObserver<AppLifecycleObserving>(useCase);
    return useCase;
}

ArjelUseCase::ArjelUseCase(std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                           std::shared_ptr<platform::DispatchQueueProtocol> queue, platform::Duration switchingTimeInterval,
                           platform::Duration switchingTolerance)
    : m_configurationUseCase(std::move(configurationUseCase)),
      m_queue(std::move(queue)),
      m_switchingTolerance(switchingTolerance),
      m_switchingTimeInterval(switchingTimeInterval) {}

void ArjelUseCase::setRawArjelState(int value) {
    // Stored before it is sent, so a subscriber that reads rawArjelState during the notification
    // gets the new value.
    m_rawArjelState = value;
    m_subject.send(value);
}

void ArjelUseCase::startTimer() {
    // Drops a running timer before its replacement is made, so a second start does not leave two
    // timers swapping the state.
    m_timer.reset();
    m_timer = std::make_unique<platform::RepeatingTimer>(m_queue, m_switchingTimeInterval, m_switchingTolerance,
                                                         [weakSelf = weak_from_this()] {
                                                             if (auto self = weakSelf.lock()) self->switchState();
                                                         });
    m_timer->start();
}

void ArjelUseCase::switchState() {
    const int raw = rawArjelState();
    // From 0 the ticks give 1, 0, 1 and so on; a raw 5 is left alone and nothing is published.
    if (raw == 0) setRawArjelState(1);
    else if (raw == 1) setRawArjelState(0);
}

}  // namespace quorva
