/*
 * Answers both result queries from maps the test fills, or with one shared error, after noting the
 * ids asked for.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsResultRepositoryProtocol.h"

#include <vector>

namespace quorva::test {

// Results the test sets, and the ids each query was asked for.
class FakeMyBetsResultRepository final : public MyBetsResultRepositoryProtocol {
public:
    platform::Result<std::map<std::int64_t, EventResultDataModel>, DBError> getOutcomeResults(
        const std::set<std::int64_t>& marketIds) override {
        // Recorded before the failure check, so a failing query is logged too.
        askedMarketIds.push_back(marketIds);
        if (failure) return platform::err(*failure);
        // The whole map is returned whatever ids were asked for: with results for 1 and 2, a query
        // for 1 alone still gives both.
        return platform::ok(events);
    }
    platform::Result<std::map<std::int64_t, BoostedOddsResultDataModel>, DBError> getBoostedOddsResults(
        const std::set<std::int64_t>& boostedOddsIds) override {
        askedBoostedOddsIds.push_back(boostedOddsIds);
        if (failure) return platform::err(*failure);
        return platform::ok(boostedOdds);
    }

    std::map<std::int64_t, EventResultDataModel> events;
    std::map<std::int64_t, BoostedOddsResultDataModel> boostedOdds;
    // While set, makes both queries fail; the maps stay intact and are served again once it is
    // reset.
    std::optional<DBError> failure;
    std::vector<std::set<std::int64_t>> askedMarketIds;
    std::vector<std::set<std::int64_t>> askedBoostedOddsIds;
};

}  // namespace quorva::test
