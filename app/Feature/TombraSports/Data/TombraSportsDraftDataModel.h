#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// A pool-game draft: the lines of one grid being filled, until `expirationDate`.
struct TombraSportsDraftDataModel {
    std::int64_t numtirInterne = 0;
    std::vector<TombraSportsBetDataModel> bets;
    std::string selectedBetId;
    platform::Date expirationDate{};

    bool operator==(const TombraSportsDraftDataModel&) const = default;
};

}  // namespace quorva
