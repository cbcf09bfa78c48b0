#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartBetDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetDomainModel.h"

#include <cstdint>
#include <optional>

namespace quorva {

// A boosted bet of a shown slip as my bets keep it; none without winnings. `marketBonusId` is
// the stored combination's, on which results are matched.
struct BoostedOddsValidatedBetDomainMapping {
    static std::optional<BoostedOddsValidatedBetDomainModel> map(const BoostedOddsCartBetDomainModel& bet,
                                                                 std::int64_t marketBonusId);
};

}  // namespace quorva
