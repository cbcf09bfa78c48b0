#pragma once

#include "app/Utils/Models/BetListType.h"

#include <string>
#include <variant>

namespace quorva {

// The kind of a validated slip, carried with its id by the actions on it (share, delete).
// A pool-game slip carries the deeplink of its grid type, compared exactly (letter case too).
struct BetSlipType {
    struct OddsBetting {
        BetListType betListType = BetListType::single;
        bool operator==(const OddsBetting&) const = default;
    };
    struct TombraSport {
        std::string analyticIdentifier;
        bool operator==(const TombraSport&) const = default;
    };
    struct BoostedOdds {
        bool operator==(const BoostedOdds&) const = default;
    };

    std::variant<OddsBetting, TombraSport, BoostedOdds> value;

    static BetSlipType oddsBetting(BetListType type) { return {OddsBetting{type}}; }
    static BetSlipType tombraSport(std::string analyticIdentifier) { return {TombraSport{std::move(analyticIdentifier)}}; }
    static BetSlipType boostedOdds() { return {BoostedOdds{}}; }

    bool operator==(const BetSlipType&) const = default;
};

}  // namespace quorva
