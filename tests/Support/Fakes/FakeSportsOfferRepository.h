/*
 * Serves the sports list, the top-football competitions and the sport records from public fields,
 * with a separate optional error for each of those three reads. An error that is set wins over the
 * data and stays in force until the test clears it. The events, market type and single-competition
 * reads take no part in this: they succeed with nothing, whatever the arguments.
 */
#pragma once

#include "app/Feature/SportsOffer/Data/SportsOfferRepositoryProtocol.h"

#include <map>
#include <optional>

namespace quorva::test {

// The sports tab's offer reads from values the test sets; each read can be failed.
class FakeSportsOfferRepository final : public SportsOfferRepositoryProtocol {
public:
    std::vector<SportDataModel> sports;
    // The competitions on offer by id, for the top-football read.
    std::map<std::int64_t, CompetitionDataModel> competitionsOnOffer;
    std::map<std::int64_t, EventSportDataModel> sportRecords;
    std::optional<DBError> sportsError;
    std::optional<DBError> topFootError;
    std::optional<DBError> sportError;
    // One entry per top-football read, holding the ids it was given, failed reads included.
    std::vector<std::set<std::int64_t>> topFootQueries;

    platform::Result<std::vector<SportDataModel>, DBError> getSportsAndCompetitions() override {
        if (sportsError) return platform::Err<DBError>{*sportsError};
        return platform::Ok<std::vector<SportDataModel>>{sports};
    }
    platform::Result<std::vector<CompetitionDataModel>, DBError> getTopFootCompetitions(
        const std::set<std::int64_t>& ids) override {
        topFootQueries.push_back(ids);
        if (topFootError) return platform::Err<DBError>{*topFootError};
        std::vector<CompetitionDataModel> found;
        // The ids come from an ordered set, so the result is in ascending id order, and ids not on
        // offer are skipped: asked for 3, 7 and 9 with 3 and 9 stored, it gives 3 then 9.
        for (const auto id : ids) {
            if (const auto it = competitionsOnOffer.find(id); it != competitionsOnOffer.end()) found.push_back(it->second);
        }
        return platform::Ok<std::vector<CompetitionDataModel>>{found};
    }
    platform::Result<std::vector<EventDataModel>, DBError> getEvents(std::optional<std::int64_t>,
                                                                     const std::optional<std::set<std::int64_t>>&,
                                                                     std::optional<std::int64_t>) override {
        // The inner braces are the empty vector the success carries.
        return platform::Ok<std::vector<EventDataModel>>{{}};
    }
    platform::Result<std::vector<EventDataModel>, DBError> getFirstEvents(std::optional<std::int64_t>,
                                                                          const std::optional<std::set<std::int64_t>>&,
                                                                          std::optional<std::int64_t>, std::size_t) override {
        return platform::Ok<std::vector<EventDataModel>>{{}};
    }
    platform::Result<std::vector<MarketTypeDataModel>, DBError> getMarketTypeFilters(
        std::optional<std::int64_t>, const std::optional<std::set<std::int64_t>>&) override {
        return platform::Ok<std::vector<MarketTypeDataModel>>{{}};
    }
    platform::Result<std::optional<EventSportDataModel>, DBError> getSport(std::int64_t id) override {
        // A failed read and a missing record differ for the caller: sportError gives an error, an
        // unknown id gives a success holding no value.
        if (sportError) return platform::Err<DBError>{*sportError};
        const auto it = sportRecords.find(id);
        return platform::Ok<std::optional<EventSportDataModel>>{
            it == sportRecords.end() ? std::nullopt : std::optional(it->second)};
    }
    platform::Result<std::optional<EventCompetitionDataModel>, DBError> getCompetition(std::int64_t) override {
        return platform::Ok<std::optional<EventCompetitionDataModel>>{std::nullopt};
    }
};

}  // namespace quorva::test
