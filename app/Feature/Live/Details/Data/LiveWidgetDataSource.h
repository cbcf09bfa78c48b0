#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Live/Details/Data/LiveWidgetDataSourceProtocol.h"

namespace quorva {

// Reads the live widgets of a sport from the offer database.
class LiveWidgetDataSource final : public LiveWidgetDataSourceProtocol {
public:
    explicit LiveWidgetDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<std::vector<LiveWidgetDataModel>, DBError> availableWidgets(std::int64_t sportId) override;

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
