#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimUIModels.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The rows of the reports table, paid (a resulted grid's) or estimated, built one way.
class TombraSportsReportsMapping {
public:
    // The rows of a resulted grid: one per rank, only when winners, payouts and correct picks
    // are all there and of one length; the rank counts the grid's own events.
    static std::vector<TombraSportsReportUIModel> reports(const TombraSportsGridDomainModel& grid);

    // The row at `position` (from 0): the rank as correct picks out of `eventsCount`, and the
    // amount in euros, shown only above a cent.
    static TombraSportsReportUIModel row(std::size_t position, std::int64_t correctPicks, std::int64_t eventsCount,
                                         std::int64_t winners, std::optional<double> amount);
};

}  // namespace quorva
