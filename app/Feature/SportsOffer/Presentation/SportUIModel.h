#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// A sport page to open: the sport, and a competition when the page is narrowed to one.
struct SportUIModel {
    std::int64_t sportId = 0;
    std::string sport;
    std::optional<std::int64_t> compId;
    std::optional<std::string> comp;

    bool operator==(const SportUIModel&) const = default;
};

}  // namespace quorva
