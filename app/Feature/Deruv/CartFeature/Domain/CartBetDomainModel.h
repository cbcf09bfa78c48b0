#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartAuthorizationExclusion.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One bet of the computed cart (or of an odds-betting slip), filled in by the cart rules.
struct CartBetDomainModel {
    std::string id;
    std::int64_t marketId = 0;
    std::int64_t eventId = 0;
    std::string eventName;
    std::int64_t indexList = 0;
    std::string marketLabel;
    std::int64_t marketType = 0;
    std::int64_t sportId = 0;
    std::int64_t compId = 0;
    double odds = 0;
    std::string selectedOutcome;
    std::int64_t outcomePos = 0;
    std::int64_t stake = 0;
    // Potential winnings of this bet as a single bet; absent for a bet in error.
    std::optional<double> winnings;
    std::optional<platform::Date> startTs;
    // End of betting on the event.
    platform::Date finTs{};
    CartAuthorizationExclusion authorizationExclusion;
    std::optional<std::string> sportName;
    std::optional<std::string> compName;
    std::optional<std::string> compFlag;
    std::optional<std::int64_t> statId;
    bool isBoostEnabled = false;

    bool operator==(const CartBetDomainModel&) const = default;
};

}  // namespace quorva
