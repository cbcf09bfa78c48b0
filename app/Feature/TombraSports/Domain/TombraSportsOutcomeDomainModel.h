#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One outcome of a match; `position` is 1-based.
struct TombraSportsOutcomeDomainModel {
    std::optional<std::int64_t> position;
    std::string label;
    std::optional<std::int64_t> percent;

    bool operator==(const TombraSportsOutcomeDomainModel&) const = default;
};

}  // namespace quorva
