#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/BoostedOddsResultDataModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/EventResultDataModel.h"

#include "platform/core/Result.h"

#include <cstdint>
#include <map>
#include <set>

namespace quorva {

// The results of the sports offer and of the boosted odds, for the validated bets.
class MyBetsResultSqliteDataSourceProtocol {
public:
    virtual ~MyBetsResultSqliteDataSourceProtocol() = default;
    // By event id: the outcomes of the markets that have a result (0, 1 or 2; other values and
    // NULL are no result).
    virtual platform::Result<std::map<std::int64_t, EventResultDataModel>, DBError> getOutcomeResults(
        const std::set<std::int64_t>& marketIds) = 0;
    // By boosted-odds id, the rows of one id merged.
    virtual platform::Result<std::map<std::int64_t, BoostedOddsResultDataModel>, DBError> getBoostedOddsResults(
        const std::set<std::int64_t>& boostedOddsIds) = 0;
};

}  // namespace quorva
