#pragma once

#include <cstdint>

namespace quorva {

// Totals over the started lines of a draft.
struct TombraSportsDraftSummaryDomainModel {
    std::int64_t totalStake = 0;
    bool isDraftValid = false;
    std::int64_t startedGridsCount = 0;

    bool operator==(const TombraSportsDraftSummaryDomainModel&) const = default;
};

}  // namespace quorva
