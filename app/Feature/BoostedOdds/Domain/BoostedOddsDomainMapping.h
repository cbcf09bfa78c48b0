#pragma once

#include "app/Data/Source/Sqlite/BoostedOddsOfferDataModel.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsOfferDomainModel.h"

#include <cstdint>
#include <unordered_set>

namespace quorva {

// One boosted odds of the offer for the screens; selected when its id is in `selectedIds`.
class BoostedOddsDomainMapping {
public:
    static BoostedOddsOfferDomainModel map(const BoostedOddsOfferDataModel& offer,
                                           const std::unordered_set<std::int64_t>& selectedIds);
};

}  // namespace quorva
