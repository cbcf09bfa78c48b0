#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsDraftDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsNewBetSlipDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsDraftDomainModel.h"
#include "platform/core/Clock.h"

#include <vector>

namespace quorva {

class TombraSportsDraftDomainMapping {
public:
    // Every line gets a cancelled entry for every match the grid reports cancelled, picked or
    // not. A grid read without its matches changes nothing.
    static TombraSportsDraftDataModel applyCanceledEvents(TombraSportsDraftDataModel draft,
                                                          const TombraSportsGridDomainModel& grid);
    static void applyCanceledEvents(std::vector<TombraSportsBetDataModel>& bets, const TombraSportsGridDomainModel& grid);

    // The grid mapped, cancelled matches marked in every line (in the result only), each line
    // judged by the stake rule against `grid`, and the totals.
    static TombraSportsDraftDomainModel map(const TombraSportsDraftDataModel& sourceObject,
                                            const TombraSportsGridDataModel& grid);

    // A new slip (fresh id, no code yet) of the draft's valid lines, created at `now`.
    static TombraSportsNewBetSlipDataModel mapToBetSlip(const TombraSportsDraftDomainModel& draft, platform::Date now);
};

}  // namespace quorva
