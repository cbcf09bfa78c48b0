#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsEventBet.h"

#include <cstdint>
#include <map>

namespace quorva {

// The estimator's picks on one draw, keyed by the match's event id; memory only.
struct TombraSportsReportEstimDraftDataModel {
    std::map<std::int64_t, TombraSportsEventBet> events;

    bool operator==(const TombraSportsReportEstimDraftDataModel&) const = default;
};

}  // namespace quorva
