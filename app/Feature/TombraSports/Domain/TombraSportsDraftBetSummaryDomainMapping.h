#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftBetSummaryDomainModel.h"

#include <cstdint>
#include <map>

namespace quorva {

// The stake rule of one line.
class TombraSportsDraftBetSummaryDomainMapping {
public:
    struct Combinations {
        std::int64_t doublesCount = 0;
        std::int64_t triplesCount = 0;
        std::int64_t stake = 0;
        bool operator==(const Combinations&) const = default;
    };

    // Cancelled entries are skipped; each pick multiplies the running stake by its number of
    // labels, a running stake of 0 counting as 1. An empty pick (only a damaged stored line
    // has one) is skipped too, so the stake does not depend on the order picks are visited.
    static Combinations combinations(const std::map<std::int64_t, TombraSportsEventBet>& events);

    // Limits come from the grid's type, an absent double or triple limit allowing none; a
    // valid line is within them and has an entry, cancelled ones included, for every match.
    static TombraSportsDraftBetSummaryDomainModel map(const TombraSportsBetDataModel& bet,
                                                      const TombraSportsGridDataModel& grid);
};

}  // namespace quorva
