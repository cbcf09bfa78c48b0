#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// A market type offered as a filter: pari_type id and label.
struct MarketTypeDomainModel {
    std::int64_t id = 0;
    std::string type;

    bool operator==(const MarketTypeDomainModel&) const = default;
};

}  // namespace quorva
