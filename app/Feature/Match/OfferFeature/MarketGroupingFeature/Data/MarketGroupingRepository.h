/*
 * Stands between the market grouping use case and the data source, so the use case depends on the
 * repository protocol alone.
 */
#pragma once

#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingDataSourceProtocol.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Forwards the data source's answer unchanged, groups or failure.
class MarketGroupingRepository final : public MarketGroupingRepositoryProtocol {
public:
    // The data source must not be null, as marketGroups calls it without a test.
    explicit MarketGroupingRepository(std::shared_ptr<MarketGroupingDataSourceProtocol> dataSource)
        : m_dataSource(std::move(dataSource)) {}

    platform::Result<std::vector<MarketGroupDataModel>, DBError> marketGroups(std::int64_t eventId) override {
        // Nothing is cached, so each call asks the data source again.
        return m_dataSource->marketGroups(eventId);
    }

private:
    std::shared_ptr<MarketGroupingDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
