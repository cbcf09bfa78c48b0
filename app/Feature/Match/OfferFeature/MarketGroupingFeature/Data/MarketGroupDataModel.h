#pragma once

#include <string>

namespace quorva {

// A tab grouping market types on the match screen.
struct MarketGroupDataModel {
    std::string label;
    std::string uuid;

    bool operator==(const MarketGroupDataModel&) const = default;
};

}  // namespace quorva
