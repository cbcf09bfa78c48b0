#pragma once

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Data/Source/Sqlite/SqliteDbManager.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quorva {

// Folds the rows of an event-list statement (one row per market) into events, then reads the
// markets' outcomes. Outcomes are read after the list statement has finished, since a handle
// runs one statement at a time, and for many markets at once rather than one statement each.
class OfferEventListMapper {
public:
    // Appends the row's market to its event, adding the event on its first row.
    void add(const SqliteRow& row);
    // The events in the order of their first row, with outcomes; `withShare` reads the bet shares.
    std::vector<EventDataModel> finish(SqliteDbManager& manager, bool withShare);

    static EventDataModel event(const SqliteRow& row);
    // One outcome of a row with the "outcome__" aliases; the bet share only when `withShare`.
    static OutComeDataModel outcome(const SqliteRow& row, bool withShare);
    // A market's outcomes in display order; empty when they cannot be read.
    static std::vector<OutComeDataModel> outcomes(SqliteDbManager& manager, std::int64_t marketId, bool withShare);
    // The outcomes of many markets read together, each market's in display order; a market
    // whose outcomes cannot be read is missing.
    static std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> outcomesByMarket(
        SqliteDbManager& manager, const std::vector<std::int64_t>& marketIds, bool withShare);

private:
    std::vector<EventDataModel> m_events;
    std::unordered_map<std::int64_t, std::size_t> m_positions;
};

}  // namespace quorva
