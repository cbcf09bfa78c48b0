#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSourceProtocol.h"

namespace quorva {

// The carts' identifier reads of combinations, lines, competitions and sports on the offer
// database. Every identifier is bound, one placeholder each.
class BoostedOddsCartDbDataSource final : public BoostedOddsCartDbDataSourceProtocol {
public:
    explicit BoostedOddsCartDbDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<std::vector<BoostedOddsDataModel>, DBError> boostedOdds(
        const std::vector<std::int64_t>& identifiers) override;
    platform::Result<std::vector<CompDataModel>, DBError> comps(const std::vector<std::int64_t>& identifiers) override;
    platform::Result<std::vector<SportsDataModel>, DBError> sports(const std::vector<std::int64_t>& identifiers) override;
    platform::Result<std::vector<OfferBonusDataModel>, DBError> listOfferBonus(
        const std::vector<std::int64_t>& identifiers) override;

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
