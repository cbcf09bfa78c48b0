#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/BoostedOddsResultDataModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/EventResultDataModel.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <map>
#include <set>

namespace quorva {

// The results database as the results update reads it.
class MyBetsResultRepositoryProtocol {
public:
    virtual ~MyBetsResultRepositoryProtocol() = default;
    // By event id, the outcomes of these markets that have a result, with the event's score.
    virtual platform::Result<std::map<std::int64_t, EventResultDataModel>, DBError> getOutcomeResults(
        const std::set<std::int64_t>& marketIds) = 0;
    // By boosted-odds id, one result per id.
    virtual platform::Result<std::map<std::int64_t, BoostedOddsResultDataModel>, DBError> getBoostedOddsResults(
        const std::set<std::int64_t>& boostedOddsIds) = 0;
};

}  // namespace quorva
