/*
 * Answers offer reads from maps and lists the test fills, so a screen's queries can be checked.
 * Both event reads look up the same table by market type alone and share one failure; the sport
 * and competition filters narrow nothing, but getEvents keeps them for the test to inspect. The
 * other reads are independent of that failure: market types come back as the stored result, while
 * sports and competitions are found by id.
 */
#pragma once

#include "app/Feature/SportsOffer/Data/SportsOfferRepositoryProtocol.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace quorva::test {

// The sport-details offer in memory: events per market type (none: every event's first market), the
// market types, sports and competitions; each events query is kept.
class FakeSportDetailsOfferRepository final : public SportsOfferRepositoryProtocol {
public:
    using Events = platform::Result<std::vector<EventDataModel>, DBError>;
    // Equality compares the three filters as optionals, so an absent competition set and an empty
    // one are different queries.
    struct EventsQuery {
        std::optional<std::int64_t> sportId;
        std::optional<std::set<std::int64_t>> competitionIds;
        std::optional<std::int64_t> marketTypeId;
        bool operator==(const EventsQuery&) const = default;
    };

    platform::Result<std::vector<SportDataModel>, DBError> getSportsAndCompetitions() override {
        return platform::ok(std::vector<SportDataModel>{});
    }
    platform::Result<std::vector<CompetitionDataModel>, DBError> getTopFootCompetitions(const std::set<std::int64_t>&) override {
        return platform::ok(std::vector<CompetitionDataModel>{});
    }
    Events getEvents(std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
                     std::optional<std::int64_t> marketTypeId) override {
        // Recorded before the failure check, so a read that fails still shows up in the queries.
        eventsQueries.push_back({sportId, competitionIds, marketTypeId});
        if (eventsFailure) return platform::err(*eventsFailure);
        // An absent market type is a key of its own, not a wildcard: with events stored only under
        // 5, asking with none gives an empty list.
        const auto found = eventsByType.find(marketTypeId);
        return platform::ok(found == eventsByType.end() ? std::vector<EventDataModel>{} : found->second);
    }
    // The first `count` events of getEvents().
    Events getFirstEvents(std::optional<std::int64_t>, const std::optional<std::set<std::int64_t>>&,
                          std::optional<std::int64_t> marketTypeId, std::size_t count) override {
        ++firstEventsReads;
        if (eventsFailure) return platform::err(*eventsFailure);
        const auto found = eventsByType.find(marketTypeId);
        if (found == eventsByType.end()) return platform::ok(std::vector<EventDataModel>{});
        const auto& all = found->second;
        // The count is capped at the list's size to keep the end iterator in range: asking for 5
        // of 3 events gives 3, and for 0 an empty list.
        return platform::ok(std::vector<EventDataModel>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(
                                                                                       std::min(count, all.size()))));
    }
    platform::Result<std::vector<MarketTypeDataModel>, DBError> getMarketTypeFilters(
        std::optional<std::int64_t>, const std::optional<std::set<std::int64_t>>&) override {
        ++marketTypeReads;
        return marketTypes;
    }
    platform::Result<std::optional<EventSportDataModel>, DBError> getSport(std::int64_t id) override {
        const auto found = sports.find(id);
        // An unknown id is a successful read with no value, not an error.
        return platform::ok(found == sports.end() ? std::nullopt : std::optional<EventSportDataModel>(found->second));
    }
    platform::Result<std::optional<EventCompetitionDataModel>, DBError> getCompetition(std::int64_t id) override {
        const auto found = competitions.find(id);
        return platform::ok(found == competitions.end() ? std::nullopt
                                                        : std::optional<EventCompetitionDataModel>(found->second));
    }

    std::map<std::optional<std::int64_t>, std::vector<EventDataModel>> eventsByType;
    std::optional<DBError> eventsFailure;
    platform::Result<std::vector<MarketTypeDataModel>, DBError> marketTypes = platform::ok(std::vector<MarketTypeDataModel>{});
    std::map<std::int64_t, EventSportDataModel> sports;
    std::map<std::int64_t, EventCompetitionDataModel> competitions;
    std::vector<EventsQuery> eventsQueries;
    int firstEventsReads = 0;
    int marketTypeReads = 0;
};

}  // namespace quorva::test
