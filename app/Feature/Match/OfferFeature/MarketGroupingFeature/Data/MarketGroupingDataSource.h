#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingDataSourceProtocol.h"

namespace quorva {

// Reads the market groups of an event from the offer database.
class MarketGroupingDataSource final : public MarketGroupingDataSourceProtocol {
public:
    explicit MarketGroupingDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<std::vector<MarketGroupDataModel>, DBError> marketGroups(std::int64_t eventId) override;

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
