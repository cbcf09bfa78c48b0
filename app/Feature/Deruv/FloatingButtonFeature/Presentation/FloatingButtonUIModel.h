#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

struct FloatingButtonUIModel {
    std::int64_t badgeCount = 0;
    // Shown under the icon; absent hides it.
    std::optional<std::string> odds;

    bool operator==(const FloatingButtonUIModel&) const = default;
};

}  // namespace quorva
