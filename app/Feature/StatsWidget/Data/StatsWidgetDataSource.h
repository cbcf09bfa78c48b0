#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/StatsWidget/Data/StatsWidgetDataSourceProtocol.h"

namespace quorva {

// Reads the statistics widgets of an event from the offer database.
class StatsWidgetDataSource final : public StatsWidgetDataSourceProtocol {
public:
    explicit StatsWidgetDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<std::vector<WidgetDataModel>, DBError> availableWidgets(std::int64_t eventId) override;

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
