#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Info/Data/InfoDataSourceProtocol.h"

namespace quorva {

// Reads the info row from the offer database.
class InfoDataSource final : public InfoDataSourceProtocol {
public:
    explicit InfoDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<InfoDataModel, DBError> getInfo() override;

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
