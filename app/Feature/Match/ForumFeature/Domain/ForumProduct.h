#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

struct ForumProductCategory {
    std::string label;
    std::int64_t level = 0;
    bool operator==(const ForumProductCategory&) const = default;
};

// The event as the forum's headless page receives it: sport (level 0) then competition (level 1).
struct ForumProduct {
    std::vector<ForumProductCategory> productCategories;
    std::string productId;
    std::string name;
    std::string description;

    bool operator==(const ForumProduct&) const = default;

    // Compact JSON in the keys' order, "/" written as "\/".
    std::string json() const;
};

}  // namespace quorva
