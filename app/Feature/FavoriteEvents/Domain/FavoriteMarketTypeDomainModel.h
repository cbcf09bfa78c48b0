#pragma once

#include <cstdint>

namespace quorva {

// A market type whose headers the match screen marks as favourite.
struct FavoriteMarketTypeDomainModel {
    std::int64_t id = 0;

    bool operator==(const FavoriteMarketTypeDomainModel&) const = default;
};

}  // namespace quorva
