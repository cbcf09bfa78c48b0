#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Data/Source/Sqlite/EventSportDataModel.h"
#include "app/Data/Source/Sqlite/BoostedOddsOfferDataModel.h"

#include "platform/core/Result.h"

#include <vector>

namespace quorva {

// The running boosted odds of the offer.
class BoostedOddsDataSourceProtocol {
public:
    virtual ~BoostedOddsDataSourceProtocol() = default;
    // The sports of the boosted odds ending at or after server-now, by sort order.
    virtual platform::Result<std::vector<EventSportDataModel>, DBError> getBoostedOddsSports() = 0;
    // The boosted odds ending after server-now, by end, index and line order, one model per
    // boosted odds with its lines; combinations without lines are left out.
    virtual platform::Result<std::vector<BoostedOddsOfferDataModel>, DBError> getBoostedOdds() = 0;
};

}  // namespace quorva
