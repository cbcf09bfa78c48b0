/*
 * Puts an interface between the statistics use case and the data source, so the use case depends
 * on neither SQL nor the database. Results and errors pass through unchanged.
 */
#pragma once

#include "app/Feature/StatsWidget/Data/StatsWidgetDataSourceProtocol.h"

#include <memory>

namespace quorva {

class StatsWidgetRepositoryProtocol {
public:
    virtual ~StatsWidgetRepositoryProtocol() = default;
    virtual platform::Result<std::vector<WidgetDataModel>, DBError> availableWidgets(std::int64_t eventId) = 0;
};

// Forwards to the offer database's query.
class StatsWidgetRepository final : public StatsWidgetRepositoryProtocol {
public:
    explicit StatsWidgetRepository(std::shared_ptr<StatsWidgetDataSourceProtocol> statsWidgetDataSource)
        : m_statsWidgetDataSource(std::move(statsWidgetDataSource)) {}

    // Nothing is cached, so each call queries the data source again, and the constructor must have
    // been given a non-null source because the pointer is used without a check.
    platform::Result<std::vector<WidgetDataModel>, DBError> availableWidgets(std::int64_t eventId) override {
        return m_statsWidgetDataSource->availableWidgets(eventId);
    }

private:
    std::shared_ptr<StatsWidgetDataSourceProtocol> m_statsWidgetDataSource;
};

}  // namespace quorva
