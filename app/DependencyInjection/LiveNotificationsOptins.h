#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetSlipDomainModel.h"

#include <string>
#include <vector>

namespace quorva {

// The live-score tags of the stored odds-betting slips, kept through the push vendor of the
// moment. Without it (no consent) there is nowhere to keep them, and nothing is done.
class LiveNotificationsOptins {
public:
    // Follows the events of a slip kept in my bets.
    static void addOptinEvents(const OddsBettingValidatedBetSlipDomainModel& validatedBetSlip);
    // Forgets the events only the deleted slips needed.
    static void removeOptinEvents(const std::vector<std::string>& validatedBetSlipIds);
};

}  // namespace quorva
