#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// The slip a validated draft becomes, before it is stored with the other point-of-sale codes:
// a fresh id, the grid's validity, no code yet.
struct TombraSportsNewBetSlipDataModel {
    std::string id;
    platform::Date validityDate{};
    platform::Date creationDate{};
    std::int64_t numtirInterne = 0;
    std::vector<TombraSportsBetDataModel> bets;

    bool operator==(const TombraSportsNewBetSlipDataModel&) const = default;
};

}  // namespace quorva
