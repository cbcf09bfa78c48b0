#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftSummaryDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorva {

// The player's draft of one grid: its lines in creation order (never empty) and the line shown.
struct TombraSportsDraftDomainModel {
    // The screens offer no further line past this many; the estimator's copy stops there too.
    static constexpr std::size_t kMaxBets = 8;

    TombraSportsGridDomainModel grid;
    std::vector<TombraSportsDraftBetDomainModel> bets;
    TombraSportsDraftSummaryDomainModel summary;
    std::string selectedBetId;

    bool operator==(const TombraSportsDraftDomainModel&) const = default;
};

}  // namespace quorva
