/*
 * Builds ready-made offer grids and bet lines for tests of the pool-betting feature. Grid and
 * picks meet on the event number, which starts at 1: poolGrid numbers its matches that way and
 * singles keys its picks the same way, so singles(7) covers the default grid. A bet is built up in
 * steps: pick makes the choice for one match, singles gathers those into a map, and line wraps the
 * map with an id.
 */
#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorva::test {

using Picks = std::map<std::int64_t, TombraSportsEventBet>;

// An open offer grid of `events` matches with event ids 1..events; the listed ones cancelled.
inline TombraSportsGridDataModel poolGrid(std::int64_t events = 7, std::int64_t maxStake = 100,
                                          std::optional<std::int64_t> maxDouble = 2,
                                          std::optional<std::int64_t> maxTriple = std::nullopt,
                                          const std::set<std::int64_t>& canceled = {}) {
    TombraSportsGridDataModel grid;
    grid.id = 1;
    grid.type = TombraSportsTypeDataModel{3, events, 100, 71, "Loto", {"1", "N", "2"}, 17, "loto7", maxStake, maxDouble,
                                          maxTriple};
    grid.statusId = 1;
    grid.numtirInterne = 8001;
    grid.gameId = 71;
    grid.poolId = 901;
    // The list is created before the loop, so a grid of 0 events holds an empty list rather than
    // none.
    grid.events.emplace();
    for (std::int64_t id = 1; id <= events; ++id) {
        TombraSportsEventDataModel event;
        // The three numbers differ on purpose in effect: match 3 gets id 103, eventId 3 and
        // marketId 503, so in a small grid mixing them up finds no match.
        event.id = 100 + id;
        event.eventId = id;
        event.marketId = 500 + id;
        event.sortOrder = id;
        event.statusId = canceled.count(id) ? 5 : 1;
        for (std::int64_t position = 1; position <= 3; ++position) {
            // Positions count from 1 and labels from 0: position 2 takes outcomeLabels[1], "N".
            // The grid's type must be set before this loop.
            event.outcomes.push_back({position, grid.type.outcomeLabels[static_cast<std::size_t>(position - 1)], 33});
        }
        grid.events->push_back(event);
    }
    return grid;
}

inline TombraSportsEventBet pick(std::vector<std::string> labels) { return TombraSportsEventBet::outcomes(std::move(labels)); }

// Singles on matches 1..events, then the given picks over them.
inline Picks singles(std::int64_t events, Picks overrides = {}) {
    Picks picks;
    for (std::int64_t id = 1; id <= events; ++id) picks.insert_or_assign(id, pick({"1"}));
    // An override replaces the single of the same match. One numbered past `events` is added:
    // singles(2, ...) with a pick on 5 holds matches 1, 2 and 5.
    for (auto& [id, bet] : overrides) picks.insert_or_assign(id, bet);
    return picks;
}

inline TombraSportsBetDataModel line(std::string id, Picks picks) {
    return TombraSportsBetDataModel{std::move(id), platform::Date{}, std::nullopt, std::move(picks)};
}

}  // namespace quorva::test
