#pragma once

#include "app/Data/Source/Sqlite/EventSportDataModel.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsOfferDomainModel.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace quorva {

// The boosted odds as the boosted-odds screen lists them.
class BoostedOddsUseCaseProtocol {
public:
    virtual ~BoostedOddsUseCaseProtocol() = default;
    // The offer in its order, only the given sports when a non-empty set is given.
    virtual std::vector<BoostedOddsOfferDomainModel> getBoostedOdds(const std::optional<std::set<std::int64_t>>& sportIds) = 0;
    virtual std::vector<EventSportDataModel> getBoostedOddsSports() = 0;
};

}  // namespace quorva
