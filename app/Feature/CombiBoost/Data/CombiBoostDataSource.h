#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/CombiBoost/Data/CombiBoostDataSourceProtocol.h"

namespace quorva {

// Reads the combi-boost grid from the offer database, again at every call.
class CombiBoostDataSource final : public CombiBoostDataSourceProtocol {
public:
    explicit CombiBoostDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<std::vector<CombiBoostGridLevelDataModel>, DBError> getCombiBoostGrid() override;

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
