#pragma once

#include <string>

namespace quorva {

// A market group as the match screen shows it; `id` is the group's uuid.
struct MarketGroupDomainModel {
    std::string label;
    std::string id;

    bool operator==(const MarketGroupDomainModel&) const = default;
};

}  // namespace quorva
