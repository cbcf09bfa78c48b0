#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/Deruv/CartFeature/Data/ButtonDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/MarketDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/Offer1N2DataModel.h"

#include "platform/core/Result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// The current offer rows behind the cart's bets, by identifier. Rows come in the engine's
// order; an identifier without a row is simply missing.
class OfferDBDataSource {
public:
    virtual ~OfferDBDataSource() = default;
    // Identifiers are "<market id>_<position>".
    virtual platform::Result<std::vector<ButtonDataModel>, DBError> buttons(
        const std::vector<std::string>& identifiers) = 0;
    virtual platform::Result<std::vector<MarketDataModel>, DBError> markets(
        const std::vector<std::int64_t>& identifiers) = 0;
    virtual platform::Result<std::vector<Offer1N2DataModel>, DBError> offers1N2(
        const std::vector<std::int64_t>& identifiers) = 0;
};

}  // namespace quorva
