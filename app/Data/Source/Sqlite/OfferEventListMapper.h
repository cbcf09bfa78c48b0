#pragma once

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Data/Source/Sqlite/SqliteDbManager.h"

#include <cstdint>
#include <optional>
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
    // An event-list statement's columns, looked up by name once rather than on every row.
    struct Columns {
        explicit Columns(const SqliteRow& row);
        int marketId, index, lib, pos, templateId, pariType, pariTypeId, handicap, marketBoost, eventId, finTs, eventType,
            match, marketCount, statId, compId, comp, compFlag, sportId, sport, sportShortcut, eventBoost, edito;
    };
    // An outcome statement's columns; the bet share's only when `withShare`.
    struct OutcomeColumns {
        OutcomeColumns(const SqliteRow& row, bool withShare);
        int odds, lib, pos, status, winner, share;
    };
    static EventDataModel event(const SqliteRow& row, const Columns& columns);
    static OutComeDataModel outcome(const SqliteRow& row, const OutcomeColumns& columns);
    // `ids` sorted, without repeats.
    static std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> outcomesOfSorted(
        SqliteDbManager& manager, const std::vector<std::int64_t>& ids, bool withShare);

    std::optional<Columns> m_columns;
    std::vector<EventDataModel> m_events;
    std::unordered_map<std::int64_t, std::size_t> m_positions;
};

}  // namespace quorva
