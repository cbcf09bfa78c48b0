#pragma once

// The bare SQLite side of the offer benchmarks: a connection with the few calls a baseline needs,
// an event-list statement of the app (the same SQL text) read over the C API into the app's
// models, outcomes after with the app's outcome statement (no wrapper, no row reader by name), and
// the reads the tap bench sets beside a sport's page, the open bets and a match's markets.

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Data/Source/Sqlite/SqliteDatabase.h"
#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Data/Source/Sqlite/SqliteValues.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorva::bench {

// A bare connection with the few calls the baseline needs.
class Bare {
public:
    explicit Bare(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + path);
        }
    }
    ~Bare() { sqlite3_close(m_db); }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;

    void exec(const char* sql) {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    // Prepares, binds the integers and doubles in order, and calls `row` per row.
    template <typename Row>
    void run(const std::string& sql, const std::vector<SqlArgument>& arguments, Row row) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(m_db));
        }
        int index = 1;
        for (const auto& argument : arguments) {
            if (const auto* i = std::get_if<std::int64_t>(&argument)) sqlite3_bind_int64(statement, index, *i);
            if (const auto* d = std::get_if<double>(&argument)) sqlite3_bind_double(statement, index, *d);
            if (const auto* t = std::get_if<std::string>(&argument)) {
                sqlite3_bind_text(statement, index, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
            }
            ++index;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
    }

private:
    sqlite3* m_db = nullptr;
};

inline std::string text(sqlite3_stmt* s, int i) {
    const auto* bytes = sqlite3_column_text(s, i);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(s, i)))
                 : std::string();
}
inline platform::Date date(sqlite3_stmt* s, int i) {
    return platform::Date{} + std::chrono::duration_cast<platform::Date::duration>(
                                  std::chrono::duration<double>(sqlite3_column_double(s, i)));
}
inline std::string placeholders(std::size_t count) { return SqliteDbManager::placeholders(count); }

// A statement's column indexes by name, found once per statement (the app's row reader finds
// them by name too, remembered per statement); -1 for a column the statement lacks.
class Columns {
public:
    int operator()(sqlite3_stmt* s, const char* name) {
        if (m_statement != s) {
            m_statement = s;
            m_names.clear();
            for (int i = 0; i < sqlite3_column_count(s); ++i) m_names.emplace_back(sqlite3_column_name(s, i));
        }
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i] == name) return static_cast<int>(i);
        }
        return -1;
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    std::vector<std::string> m_names;
};

inline std::int64_t integer(sqlite3_stmt* s, int i) { return i < 0 ? 0 : sqlite3_column_int64(s, i); }
inline std::string textAt(sqlite3_stmt* s, int i) { return i < 0 ? std::string() : text(s, i); }

// An event-list statement of the app (its own SQL text, given by the caller) read over the bare C
// API into the app's models: the columns the app's mapper reads, by index, then the outcomes of
// the listed markets with the app's outcome statement, 500 markets at a time as the app binds them.
inline std::vector<EventDataModel> bareEventList(Bare& bare, const std::string& sql, const std::vector<SqlArgument>& arguments,
                                                 bool withShare = false) {
    std::vector<EventDataModel> events;
    std::unordered_map<std::int64_t, std::size_t> positions;
    Columns column;
    struct {
        int marketId, index, lib, pos, templateId, pariType, pariTypeId, handicap, marketBoost, eventId, finTs, eventType,
            match, marketCount, statId, compId, comp, compFlag, sportId, sport, sportShortcut, eventBoost, edito;
    } c{};
    bool found = false;
    bare.run(sql, arguments, [&](sqlite3_stmt* s) {
        if (!found) {
            found = true;
            c = {column(s, "market_id"), column(s, "index_list"), column(s, "lib"), column(s, "pos"),
                 column(s, "template_id"), column(s, "pari_type"), column(s, "pari_type_ref"), column(s, "handicap"),
                 column(s, "market_boost_enabled"), column(s, "event_id"), column(s, "fin_ts"), column(s, "event_type"),
                 column(s, "match"), column(s, "market_count"), column(s, "stat_id"), column(s, "comp_id"),
                 column(s, "comp"), column(s, "comp_flag"), column(s, "sport_id"), column(s, "sport"),
                 column(s, "sport_shortcut"), column(s, "offer_boost_enabled"), column(s, "edito")};
        }
        MarketEventDataModel market;
        market.marketId = integer(s, c.marketId);
        market.index = integer(s, c.index);
        market.lib = textAt(s, c.lib);
        market.pos = integer(s, c.pos);
        market.templateId = integer(s, c.templateId);
        market.pariType = textAt(s, c.pariType);
        market.pariTypeId = integer(s, c.pariTypeId);
        market.handicap = textAt(s, c.handicap);
        market.isBoostEnabled = integer(s, c.marketBoost) != 0;
        const auto eventId = integer(s, c.eventId);
        auto [position, isNew] = positions.try_emplace(eventId, events.size());
        if (isNew) {
            EventDataModel event;
            event.eventId = eventId;
            if (c.finTs >= 0 && sqlite3_column_type(s, c.finTs) != SQLITE_NULL) {
                event.finTs = dateFromSeconds(sqlite3_column_double(s, c.finTs));
            }
            event.eventType = integer(s, c.eventType);
            event.match = textAt(s, c.match);
            event.marketCount = integer(s, c.marketCount);
            event.index = integer(s, c.index);
            event.statId = integer(s, c.statId);
            event.competition = {integer(s, c.compId), textAt(s, c.comp), textAt(s, c.compFlag),
                                 {integer(s, c.sportId), textAt(s, c.sport), textAt(s, c.sportShortcut)}};
            event.isBoostEnabled = integer(s, c.eventBoost) != 0;
            if (c.edito >= 0 && sqlite3_column_type(s, c.edito) != SQLITE_NULL) event.edito = text(s, c.edito);
            events.push_back(std::move(event));
        }
        events[position->second].markets.push_back(std::move(market));
    });
    std::vector<std::int64_t> ids;
    for (const auto& event : events) {
        for (const auto& market : event.markets) ids.push_back(market.marketId);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    constexpr std::size_t kChunk = 500;
    std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> outcomes;
    outcomes.reserve(ids.size());
    for (std::size_t first = 0; first < ids.size(); first += kChunk) {
        const std::size_t count = std::min(kChunk, ids.size() - first);
        bare.run(std::string("SELECT buttons.market_id AS outcome__market_id, buttons.cote, buttons.lib as outcome__lib, "
                             "buttons.pos AS outcome__pos, buttons.status, buttons.winner") +
                     (withShare ? ", buttons.button_percentage" : "") + " FROM buttons where market_id IN (" +
                     placeholders(count) + ") ORDER BY buttons.market_id, buttons.sort_order, buttons.rowid",
                 std::vector<SqlArgument>(ids.begin() + static_cast<std::ptrdiff_t>(first),
                                          ids.begin() + static_cast<std::ptrdiff_t>(first + count)),
                 [&](sqlite3_stmt* s) {
                     std::optional<std::int64_t> percentage;
                     if (withShare && sqlite3_column_type(s, 6) != SQLITE_NULL) percentage = sqlite3_column_int64(s, 6);
                     outcomes[sqlite3_column_int64(s, 0)].push_back({sqlite3_column_double(s, 1), text(s, 2),
                                                                     sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 4),
                                                                     sqlite3_column_int64(s, 5), percentage});
                 });
    }
    for (auto& event : events) {
        for (auto& market : event.markets) {
            if (const auto found = outcomes.find(market.marketId); found != outcomes.end()) market.outcomes = found->second;
        }
    }
    return events;
}

// The sport with the most events not yet over at `nowSeconds`, and that count.
inline std::pair<std::int64_t, std::int64_t> bareBiggestSport(Bare& bare, double nowSeconds) {
    std::pair<std::int64_t, std::int64_t> sport{0, 0};
    bare.run("SELECT c.sport_ref, COUNT(*) FROM offer_1n2 AS o JOIN comp AS c ON c.comp_id = o.comp_ref WHERE "
             "o.fin_ts >= ? GROUP BY c.sport_ref ORDER BY 2 DESC LIMIT 1",
             {nowSeconds}, [&](sqlite3_stmt* s) { sport = {sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1)}; });
    return sport;
}

// The competition of that sport with the most events not yet over at `nowSeconds`, and that count.
inline std::pair<std::int64_t, std::int64_t> bareBiggestCompetition(Bare& bare, std::int64_t sportId, double nowSeconds) {
    std::pair<std::int64_t, std::int64_t> competition{0, 0};
    bare.run("SELECT o.comp_ref, COUNT(*) FROM offer_1n2 AS o JOIN comp AS c ON c.comp_id = o.comp_ref WHERE "
             "c.sport_ref = ? AND o.fin_ts >= ? GROUP BY o.comp_ref ORDER BY 2 DESC LIMIT 1",
             {sportId, nowSeconds},
             [&](sqlite3_stmt* s) { competition = {sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1)}; });
    return competition;
}

// The open-bets tab's events statement, as its data source writes it without a limit or a filter.
constexpr const char* kOpenEventsSql =
    "SELECT market.market_id, market.lib, market.handicap, market.template_id, market.index_list, "
    "market.boost_enabled as market_boost_enabled, offer_1n2.event_id, offer_1n2.fin_ts, offer_1n2.event_type, "
    "offer_1n2.match, offer_1n2.market_count, offer_1n2.stat_id, offer_1n2.boost_enabled as offer_boost_enabled, "
    "comp.comp_id, comp.comp, comp.comp_flag, sports.sport_id, sports.sport FROM offer_1n2 LEFT JOIN comp ON "
    "comp.comp_id = offer_1n2.comp_ref LEFT JOIN sports ON sports.sport_id = comp.sport_ref LEFT JOIN market ON "
    "market.market_id = (SELECT market_id FROM market WHERE market.event_id = offer_1n2.event_id ORDER BY "
    "market.pos, market.sort_order ASC LIMIT 1) WHERE offer_1n2.fin_ts >= ? AND market.market_id IS NOT NULL AND "
    "market.pari_type_ref <> 10 ORDER BY offer_1n2.fin_ts ASC, market.index_list ASC";

// The open bets: every event not yet over with its first market, outcomes after (shares included).
inline std::vector<EventDataModel> bareOpenEvents(Bare& bare, double nowSeconds) {
    return bareEventList(bare, kOpenEventsSql, {nowSeconds}, true);
}

struct BareOutcome {
    double odds;
    std::string lib;
    std::int64_t pos, status, winner;
};
struct BareMarket {
    std::int64_t marketId = 0, pos = 0, templateId = 0, typeId = 0;
    std::string lib, handicap, type, description;
    bool isNew = false;
    std::vector<BareOutcome> outcomes;
};

// A match's markets with their type and outcomes, in one joined read.
inline std::vector<BareMarket> bareMatchMarkets(Bare& bare, std::int64_t eventId) {
    std::vector<BareMarket> markets;
    bare.run("SELECT m.market_id, m.pos, m.template_id, m.lib, m.handicap, p.pari_type_id, p.pari_type, "
             "p.pari_type_description, p.pari_type_new, b.cote, b.lib, b.pos, b.status, b.winner FROM market m "
             "LEFT JOIN pari_type p ON p.pari_type_id = m.pari_type_ref JOIN buttons b ON b.market_id = m.market_id "
             "WHERE m.event_id = ? ORDER BY m.sort_order, b.sort_order",
             {eventId}, [&](sqlite3_stmt* s) {
                 const auto id = sqlite3_column_int64(s, 0);
                 if (markets.empty() || markets.back().marketId != id) {
                     BareMarket market;
                     market.marketId = id;
                     market.pos = sqlite3_column_int64(s, 1);
                     market.templateId = sqlite3_column_int64(s, 2);
                     market.lib = text(s, 3);
                     market.handicap = text(s, 4);
                     market.typeId = sqlite3_column_int64(s, 5);
                     market.type = text(s, 6);
                     market.description = text(s, 7);
                     market.isNew = sqlite3_column_int64(s, 8) != 0;
                     markets.push_back(std::move(market));
                 }
                 markets.back().outcomes.push_back({sqlite3_column_double(s, 9), text(s, 10), sqlite3_column_int64(s, 11),
                                                    sqlite3_column_int64(s, 12), sqlite3_column_int64(s, 13)});
             });
    return markets;
}

}  // namespace quorva::bench
