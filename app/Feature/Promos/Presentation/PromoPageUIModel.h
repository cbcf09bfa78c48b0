#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// A promotion-page banner among the markets or events of a list. Empty texts stand for the
// absent title, link and link type.
struct PromoPageUIModel {
    std::int64_t id = 0;
    std::string title;
    std::string imageUrl;
    std::string actionUrl;
    std::string actionType;
    double initialShimmerOffset = 0;

    // All six fields: a banner whose shimmer phase alone changed is redrawn, not moved.
    bool operator==(const PromoPageUIModel&) const = default;
    std::string differenceIdentifier() const { return "PromoPageUIModel_" + std::to_string(id); }
};

}  // namespace quorva
