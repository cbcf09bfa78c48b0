#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetSlipDomainModel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorva {

// The events followed for live scores: one at a time from the match screens' bell, and those of
// the slips kept in my bets.
class LiveNotificationsEventsUseCaseProtocol {
public:
    virtual ~LiveNotificationsEventsUseCaseProtocol() = default;
    // Never fails: an absent collection answers false. May complete on another thread.
    virtual void isEventOptIn(std::int64_t eventId, std::function<void(bool)> completion) = 0;
    virtual void addOptinEvent(std::int64_t eventId) = 0;
    virtual void removeOptinEvent(std::int64_t eventId) = 0;
    // After a slip was kept in my bets: follows the events no other stored slip already follows.
    virtual void addOptinEvents(const OddsBettingValidatedBetSlipDomainModel& validatedBetSlip) = 0;
    // Before slips are deleted: stops following the events no remaining stored slip follows.
    virtual void removeOptinEvents(const std::vector<std::string>& validatedBetSlipIds) = 0;
};

}  // namespace quorva
