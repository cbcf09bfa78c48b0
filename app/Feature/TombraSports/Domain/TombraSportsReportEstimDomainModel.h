#pragma once

#include <cstdint>
#include <optional>

namespace quorva {

// One estimated prize division.
struct TombraSportsReportEstimDomainModel {
    // Correct picks the division rewards: matches minus the division number plus 1.
    std::int64_t report = 0;
    // Matches of the grid, cancelled ones included.
    std::int64_t eventsCount = 0;
    std::optional<std::int64_t> winnersCount;
    // Euros.
    std::optional<double> amount;

    bool operator==(const TombraSportsReportEstimDomainModel&) const = default;
};

}  // namespace quorva
