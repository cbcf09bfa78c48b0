/*
 * The interface through which the domain side reads an event's market groups.
 */
#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupDataModel.h"

#include "platform/core/Result.h"

#include <cstdint>
#include <vector>

namespace quorva {

class MarketGroupingRepositoryProtocol {
public:
    virtual ~MarketGroupingRepositoryProtocol() = default;
    // A failure stays distinct from an empty list here; the use case is where the two merge.
    virtual platform::Result<std::vector<MarketGroupDataModel>, DBError> marketGroups(std::int64_t eventId) = 0;
};

}  // namespace quorva
