#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupDataModel.h"

#include "platform/core/Result.h"

#include <cstdint>
#include <vector>

namespace quorva {

// The market groups of an event.
class MarketGroupingDataSourceProtocol {
public:
    virtual ~MarketGroupingDataSourceProtocol() = default;
    // The groups of the event's sport holding at least one market type of the event, in the
    // sport's order.
    virtual platform::Result<std::vector<MarketGroupDataModel>, DBError> marketGroups(std::int64_t eventId) = 0;
};

}  // namespace quorva
