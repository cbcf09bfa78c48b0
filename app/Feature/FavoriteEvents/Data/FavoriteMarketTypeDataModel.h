#pragma once

#include <cstdint>

namespace quorva {

// A market type starred on the match screen (pari_type id).
struct FavoriteMarketTypeDataModel {
    std::int64_t id = 0;

    bool operator==(const FavoriteMarketTypeDataModel&) const = default;
};

}  // namespace quorva
