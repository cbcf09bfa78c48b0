#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/MyBetsResultSqliteDataSourceProtocol.h"

#include <vector>

namespace quorva {

// Reads the results of the validated bets from the results database.
class MyBetsResultSqliteDataSource final : public MyBetsResultSqliteDataSourceProtocol {
public:
    explicit MyBetsResultSqliteDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<std::map<std::int64_t, EventResultDataModel>, DBError> getOutcomeResults(
        const std::set<std::int64_t>& marketIds) override;
    platform::Result<std::map<std::int64_t, BoostedOddsResultDataModel>, DBError> getBoostedOddsResults(
        const std::set<std::int64_t>& boostedOddsIds) override;

    // One result per id: cancelled as soon as one row is, won only when every row is, else lost.
    static std::map<std::int64_t, BoostedOddsResultDataModel> mergeBoostedOddsResults(
        const std::vector<BoostedOddsResultDataModel>& results);

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
