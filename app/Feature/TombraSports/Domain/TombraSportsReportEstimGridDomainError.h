#pragma once

namespace quorva {

enum class TombraSportsReportEstimGridDomainError {
    // No grid, no estimation draft, or no pool.
    notFound,
    noStatistics,
    // A match that is not cancelled has no pick.
    invalidDraft,
    technical,
};

}  // namespace quorva
