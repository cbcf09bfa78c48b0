#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsEventBet.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"

#include <cstdint>
#include <map>

namespace quorva {

// The estimator's picks on one grid; valid once every match that is not cancelled has one.
struct TombraSportsReportEstimDraftDomainModel {
    TombraSportsGridDomainModel grid;
    std::map<std::int64_t, TombraSportsEventBet> events;
    bool isValid = false;

    bool operator==(const TombraSportsReportEstimDraftDomainModel&) const = default;
};

}  // namespace quorva
