#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// Snapshot of a market row of the offer database.
struct MarketDataModel {
    std::int64_t eventId = 0;
    std::string lib;
    std::string handicap;
    std::int64_t pariTypeRef = 0;
    std::int64_t statusRef = 0;
    std::int64_t marketId = 0;
    std::int64_t indexList = 0;
    // Eight "0"/"1" characters: the market's compatibility mask.
    std::string authorizationExclusion;
    std::int64_t pos = 0;
    bool isBoostEnabled = false;

    bool operator==(const MarketDataModel&) const = default;
};

}  // namespace quorva
