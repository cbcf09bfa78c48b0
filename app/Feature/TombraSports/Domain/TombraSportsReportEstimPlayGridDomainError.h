#pragma once

namespace quorva {

enum class TombraSportsReportEstimPlayGridDomainError {
    // No grid or no estimation draft.
    notFound,
    // The play draft already holds its largest number of lines and the last one has picks.
    maxBetsReached,
};

}  // namespace quorva
