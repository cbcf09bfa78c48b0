#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CompDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/OfferBonusDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/SportsDataModel.h"

#include "platform/core/Result.h"

#include <cstdint>
#include <vector>

namespace quorva {

// Offer rows by identifier for the carts' snapshots: combinations, their lines, competitions
// and sports. Rows come in the engine's order (lines by their sort order).
class BoostedOddsCartDbDataSourceProtocol {
public:
    virtual ~BoostedOddsCartDbDataSourceProtocol() = default;
    virtual platform::Result<std::vector<BoostedOddsDataModel>, DBError> boostedOdds(
        const std::vector<std::int64_t>& identifiers) = 0;
    virtual platform::Result<std::vector<CompDataModel>, DBError> comps(
        const std::vector<std::int64_t>& identifiers) = 0;
    virtual platform::Result<std::vector<SportsDataModel>, DBError> sports(
        const std::vector<std::int64_t>& identifiers) = 0;
    virtual platform::Result<std::vector<OfferBonusDataModel>, DBError> listOfferBonus(
        const std::vector<std::int64_t>& identifiers) = 0;
};

}  // namespace quorva
