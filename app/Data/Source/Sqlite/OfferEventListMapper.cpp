/*
 * Turns the rows of an event-list statement into events with nested markets, then fills in the
 * markets' outcomes from a second read. The caller passes the rows to add() while the list
 * statement runs and calls finish() once it has ended, because the outcome query takes the same
 * handle's lock. Between the two steps the events wait in m_events, with m_positions telling where
 * an event id sits. The static functions map a single row, or read the outcomes of one or many
 * markets, without touching that state.
 */
#include "app/Data/Source/Sqlite/OfferEventListMapper.h"

#include "app/Data/Source/Sqlite/SqliteValues.h"

#include <algorithm>

namespace quorva {

// The names must match the columns and aliases of the list statement. The resulting indexes hold
// for that statement's column order, so rows of a differently ordered statement must not be read
// through them.
OfferEventListMapper::Columns::Columns(const SqliteRow& row)
    : marketId(row.columnIndex("market_id")),
      index(row.columnIndex("index_list")),
      lib(row.columnIndex("lib")),
      pos(row.columnIndex("pos")),
      templateId(row.columnIndex("template_id")),
      pariType(row.columnIndex("pari_type")),
      pariTypeId(row.columnIndex("pari_type_ref")),
      handicap(row.columnIndex("handicap")),
      marketBoost(row.columnIndex("market_boost_enabled")),
      eventId(row.columnIndex("event_id")),
      finTs(row.columnIndex("fin_ts")),
      eventType(row.columnIndex("event_type")),
      match(row.columnIndex("match")),
      marketCount(row.columnIndex("market_count")),
      statId(row.columnIndex("stat_id")),
      compId(row.columnIndex("comp_id")),
      comp(row.columnIndex("comp")),
      compFlag(row.columnIndex("comp_flag")),
      sportId(row.columnIndex("sport_id")),
      sport(row.columnIndex("sport")),
      sportShortcut(row.columnIndex("sport_shortcut")),
      eventBoost(row.columnIndex("offer_boost_enabled")),
      edito(row.columnIndex("edito")) {}

// The share column is looked up only when the statement selected it; otherwise -1 marks it as
// absent, which outcome() turns into an empty percentage.
OfferEventListMapper::OutcomeColumns::OutcomeColumns(const SqliteRow& row, bool withShare)
    : odds(row.columnIndex("cote")),
      lib(row.columnIndex("outcome__lib")),
      pos(row.columnIndex("outcome__pos")),
      status(row.columnIndex("status")),
      winner(row.columnIndex("winner")),
      share(withShare ? row.columnIndex("button_percentage") : -1) {}

void OfferEventListMapper::add(const SqliteRow& row) {
    // The first row resolves the column names, and later rows reuse the indexes, so the rows given
    // to one mapper must share one column layout.
    if (!m_columns) m_columns.emplace(row);
    const auto& c = *m_columns;
    MarketEventDataModel market;
    market.marketId = row.integerAt(c.marketId);
    market.index = row.integerAt(c.index);
    market.lib = row.textAt(c.lib);
    market.pos = row.integerAt(c.pos);
    market.templateId = row.integerAt(c.templateId);
    market.pariType = row.textAt(c.pariType);
    market.pariTypeId = row.integerAt(c.pariTypeId);
    market.handicap = row.textAt(c.handicap);
    market.isBoostEnabled = row.integerAt(c.marketBoost) != 0;

    const auto eventId = row.integerAt(c.eventId);
    // Rows of one event need not be adjacent. For event ids 7, 9, 7 the positions become 7 at 0
    // and 9 at 1, and the third row adds its market to m_events[0] without mapping the event
    // columns again.
    if (const auto found = m_positions.find(eventId); found != m_positions.end()) {
        m_events[found->second].markets.push_back(std::move(market));
        return;
    }
    auto event = OfferEventListMapper::event(row, c);
    event.markets.push_back(std::move(market));
    // The size is taken before the push, so it is the index the new event is about to get. An
    // index stays valid when the vector grows, where a pointer to the event would not.
    m_positions.emplace(eventId, m_events.size());
    m_events.push_back(std::move(event));
}

std::vector<EventDataModel> OfferEventListMapper::finish(SqliteDbManager& manager, bool withShare) {
    std::vector<std::int64_t> marketIds;
    for (const auto& event : m_events) {
        for (const auto& market : event.markets) marketIds.push_back(market.marketId);
    }
    // Counted before repeats are removed, so that a smaller size afterwards reveals a repeated
    // market. Ids 5, 3, 5 give 3 listed and 2 distinct.
    const auto listed = marketIds.size();
    std::sort(marketIds.begin(), marketIds.end());
    marketIds.erase(std::unique(marketIds.begin(), marketIds.end()), marketIds.end());
    // Each market listed once, as a list's statement gives them: its outcomes move to it.
    const bool repeats = marketIds.size() != listed;
    auto outcomes = outcomesOfSorted(manager, marketIds, withShare);
    for (auto& event : m_events) {
        for (auto& market : event.markets) {
            if (const auto found = outcomes.find(market.marketId); found != outcomes.end()) {
                // Moving would leave nothing for a second market with the same id, so repeated ids
                // get copies. A market missing from the map keeps its empty outcomes.
                market.outcomes = repeats ? found->second : std::move(found->second);
            }
        }
    }
    // The positions refer to the events being handed over, so they are dropped together with them.
    m_positions.clear();
    return std::move(m_events);
}

// Looks up the column names anew on each call, which suits a single row; add() goes through the
// overload with stored columns instead.
EventDataModel OfferEventListMapper::event(const SqliteRow& row) { return event(row, Columns(row)); }

EventDataModel OfferEventListMapper::event(const SqliteRow& row, const Columns& c) {
    EventDataModel event;
    event.eventId = row.integerAt(c.eventId);
    // Without a value in the row, finTs keeps its default date.
    if (const auto finTs = row.dateAt(c.finTs)) event.finTs = dateFromSeconds(*finTs);
    event.eventType = row.integerAt(c.eventType);
    event.match = row.textAt(c.match);
    event.marketCount = row.integerAt(c.marketCount);
    // The same index_list column also feeds the market's index, so a folded event carries the
    // value of its first row.
    event.index = row.integerAt(c.index);
    event.statId = row.integerAt(c.statId);
    // Filled by position: the order here must follow the field order of EventCompetitionDataModel
    // and, inside it, EventSportDataModel.
    event.competition = {row.integerAt(c.compId), row.textAt(c.comp), row.textAt(c.compFlag),
                         {row.integerAt(c.sportId), row.textAt(c.sport), row.textAt(c.sportShortcut)}};
    event.isBoostEnabled = row.integerAt(c.eventBoost) != 0;
    event.edito = row.optionalTextAt(c.edito);
    return event;
}

OutComeDataModel OfferEventListMapper::outcome(const SqliteRow& row, bool withShare) {
    return outcome(row, OutcomeColumns(row, withShare));
}

OutComeDataModel OfferEventListMapper::outcome(const SqliteRow& row, const OutcomeColumns& c) {
    // Also filled by position, in the field order of OutComeDataModel. The share index is tested
    // first because -1 is no column that could be read.
    return {row.realAt(c.odds),       row.textAt(c.lib),    row.integerAt(c.pos),
            row.integerAt(c.status), row.integerAt(c.winner), c.share < 0 ? std::nullopt : row.optionalIntegerAt(c.share)};
}

std::vector<OutComeDataModel> OfferEventListMapper::outcomes(SqliteDbManager& manager, std::int64_t marketId,
                                                             bool withShare) {
    const std::string sql = std::string("SELECT buttons.cote, buttons.lib as outcome__lib, buttons.pos AS outcome__pos, "
                                        "buttons.status, buttons.winner") +
                            (withShare ? ", buttons.button_percentage" : "") +
                            " FROM buttons where market_id = ? ORDER BY buttons.sort_order";
    std::vector<OutComeDataModel> outcomes;
    const auto result = SqliteDbManager::query(
        manager.offerDatabase(), SqliteDbManager::kOfferName, sql, {marketId}, [&](const SqliteRow& row) {
            outcomes.push_back(outcome(row, withShare));
        });
    // A market whose outcomes cannot be read is shown without them; the list still stands.
    if (result.isFailure()) return {};
    return outcomes;
}

std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> OfferEventListMapper::outcomesByMarket(
    SqliteDbManager& manager, const std::vector<std::int64_t>& marketIds, bool withShare) {
    // Works on a copy, since the caller's list is const and outcomesOfSorted() needs distinct ids:
    // a repeat falling into two chunks would append the same outcomes twice.
    std::vector<std::int64_t> ids = marketIds;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return outcomesOfSorted(manager, ids, withShare);
}

std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> OfferEventListMapper::outcomesOfSorted(
    SqliteDbManager& manager, const std::vector<std::int64_t>& ids, bool withShare) {
    // Chunks stay well below SQLite's limit on bound values.
    constexpr std::size_t kChunk = 500;
    // Collects the results of the chunks: 1200 ids are read as 500, 500 and 200. As the ids are
    // distinct, a market belongs to one chunk, and a failing chunk leaves the markets of the
    // others untouched.
    std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> outcomes;
    outcomes.reserve(ids.size());
    std::vector<std::int64_t> read;
    for (std::size_t first = 0; first < ids.size(); first += kChunk) {
        const std::size_t count = std::min(kChunk, ids.size() - first);
        // The row id breaks ties of sort order as the one-market read over the market index does.
        const std::string sql =
            std::string("SELECT buttons.market_id AS outcome__market_id, buttons.cote, buttons.lib as outcome__lib, "
                        "buttons.pos AS outcome__pos, buttons.status, buttons.winner") +
            (withShare ? ", buttons.button_percentage" : "") + " FROM buttons where market_id IN (" +
            SqliteDbManager::placeholders(count) + ") ORDER BY buttons.market_id, buttons.sort_order, buttons.rowid";
        std::vector<SqlArgument> arguments(ids.begin() + static_cast<std::ptrdiff_t>(first),
                                           ids.begin() + static_cast<std::ptrdiff_t>(first + count));
        std::optional<OutcomeColumns> columns;
        int marketColumn = -1;
        // Points into the map at the market being filled. Inserting into an unordered_map may
        // rehash it but does not move its elements, so the pointer survives.
        std::vector<OutComeDataModel>* current = nullptr;
        std::int64_t currentId = 0;
        read.clear();
        const auto result = SqliteDbManager::query(
            manager.offerDatabase(), SqliteDbManager::kOfferName, sql, arguments, [&](const SqliteRow& row) {
                // The indexes are resolved on the chunk's first row, because a chunk runs its own
                // statement.
                if (!columns) {
                    columns.emplace(row, withShare);
                    marketColumn = row.columnIndex("outcome__market_id");
                }
                const auto marketId = row.integerAt(marketColumn);
                // The statement orders by market id, so a market's rows arrive together and the
                // map is searched once per market rather than once per row. The null test covers a
                // first market whose id equals the initial 0.
                if (current == nullptr || marketId != currentId) {
                    current = &outcomes[marketId];
                    currentId = marketId;
                    read.push_back(marketId);
                }
                current->push_back(outcome(row, *columns));
            });
        // Markets whose outcomes cannot be read are shown without them; the list still stands.
        if (result.isFailure()) {
            // A chunk that fails midway may have left a market with part of its outcomes. Those it
            // had started are removed, so a market in the result has its full list.
            for (const auto id : read) outcomes.erase(id);
        }
    }
    return outcomes;
}

}  // namespace quorva
