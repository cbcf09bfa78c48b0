#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace quorva {

// Which grids to read: finished ones of the results (filtered), open ones, or those closed to
// play and waiting for results.
struct TombraSportsGridStatusRequest {
    struct Resulted {
        std::optional<platform::Date> startDate;
        std::optional<platform::Date> endDate;
        std::optional<bool> hasJackpot;
        std::optional<std::vector<std::int64_t>> types;
        bool operator==(const Resulted&) const = default;
    };
    struct Open {
        bool operator==(const Open&) const = default;
    };
    struct Pending {
        bool operator==(const Pending&) const = default;
    };

    std::variant<Resulted, Open, Pending> value;

    static TombraSportsGridStatusRequest resulted(Resulted filter = {}) { return {std::move(filter)}; }
    static TombraSportsGridStatusRequest open() { return {Open{}}; }
    static TombraSportsGridStatusRequest pending() { return {Pending{}}; }

    bool operator==(const TombraSportsGridStatusRequest&) const = default;
};

}  // namespace quorva
