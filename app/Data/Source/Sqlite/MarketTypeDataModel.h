#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// A market type that can filter the events of a sport or of the favourites.
struct MarketTypeDataModel {
    std::int64_t id = 0;
    std::string type;

    bool operator==(const MarketTypeDataModel&) const = default;
};

}  // namespace quorva
