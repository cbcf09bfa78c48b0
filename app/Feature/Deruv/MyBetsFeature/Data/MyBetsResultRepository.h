/*
 * Answers lookups of bet results by handing the requested ids to the SQLite data source. The map
 * or the DBError comes back unchanged, with no caching, filtering or retry at this level. Market
 * results and boosted-odds results are separate lookups, each with its own kind of id and its own
 * result type.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/MyBetsResultSqliteDataSourceProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsResultRepositoryProtocol.h"

#include <memory>

namespace quorva {

class MyBetsResultRepository final : public MyBetsResultRepositoryProtocol {
public:
    explicit MyBetsResultRepository(std::shared_ptr<MyBetsResultSqliteDataSourceProtocol> sqliteDataSource)
        : m_sqliteDataSource(std::move(sqliteDataSource)) {}

    platform::Result<std::map<std::int64_t, EventResultDataModel>, DBError> getOutcomeResults(
        const std::set<std::int64_t>& marketIds) override {
        return m_sqliteDataSource->getOutcomeResults(marketIds);
    }
    platform::Result<std::map<std::int64_t, BoostedOddsResultDataModel>, DBError> getBoostedOddsResults(
        const std::set<std::int64_t>& boostedOddsIds) override {
        return m_sqliteDataSource->getBoostedOddsResults(boostedOddsIds);
    }

private:
    // Both lookups dereference this pointer directly, so the repository has to be built with a
    // data source.
    std::shared_ptr<MyBetsResultSqliteDataSourceProtocol> m_sqliteDataSource;
};

}  // namespace quorva
