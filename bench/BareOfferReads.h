#pragma once

// The bare SQLite side of the offer benchmarks: a connection with the few calls a baseline needs,
// an event-list statement's rows read by column index into the app's models, outcomes after, and
// the reads of a sport's page, of the open bets and of a match's markets.

#include "app/Data/Source/Sqlite/EventDataModel.h"
#include "app/Data/Source/Sqlite/SqliteDatabase.h"
#include "app/Data/Source/Sqlite/SqliteDbManager.h"

#include <sqlite3.h>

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

// The event-list statements' columns, read by index into the models.
inline std::vector<EventDataModel> bareEventList(Bare& bare, const std::string& sql, const std::vector<SqlArgument>& arguments) {
    std::vector<EventDataModel> events;
    std::unordered_map<std::int64_t, std::size_t> positions;
    bare.run(sql, arguments, [&](sqlite3_stmt* s) {
        MarketEventDataModel market;
        market.marketId = sqlite3_column_int64(s, 0);
        market.lib = text(s, 1);
        market.handicap = text(s, 2);
        market.templateId = sqlite3_column_int64(s, 3);
        market.index = sqlite3_column_int64(s, 4);
        market.isBoostEnabled = sqlite3_column_int64(s, 5) != 0;
        const auto eventId = sqlite3_column_int64(s, 6);
        auto [position, isNew] = positions.try_emplace(eventId, events.size());
        if (isNew) {
            EventDataModel event;
            event.eventId = eventId;
            event.finTs = date(s, 7);
            event.eventType = sqlite3_column_int64(s, 8);
            event.match = text(s, 9);
            event.marketCount = sqlite3_column_int64(s, 10);
            event.statId = sqlite3_column_int64(s, 11);
            event.isBoostEnabled = sqlite3_column_int64(s, 12) != 0;
            event.competition = {sqlite3_column_int64(s, 13), text(s, 14), text(s, 15),
                                 {sqlite3_column_int64(s, 16), text(s, 17), {}}};
            events.push_back(std::move(event));
        }
        events[position->second].markets.push_back(std::move(market));
    });
    std::vector<SqlArgument> ids;
    for (const auto& event : events) {
        for (const auto& market : event.markets) ids.emplace_back(market.marketId);
    }
    std::unordered_map<std::int64_t, std::vector<OutComeDataModel>> outcomes;
    bare.run("SELECT buttons.market_id, buttons.cote, buttons.lib, buttons.pos, buttons.status, buttons.winner FROM "
             "buttons where market_id IN (" + placeholders(ids.size()) + ") ORDER BY buttons.market_id, "
             "buttons.sort_order, buttons.rowid",
             ids, [&](sqlite3_stmt* s) {
                 outcomes[sqlite3_column_int64(s, 0)].push_back({sqlite3_column_double(s, 1), text(s, 2),
                                                                 sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 4),
                                                                 sqlite3_column_int64(s, 5), std::nullopt});
             });
    for (auto& event : events) {
        for (auto& market : event.markets) market.outcomes = outcomes[market.marketId];
    }
    return events;
}

// The columns of the event-list statements, as the app's offer data sources select them.
inline constexpr const char* kBareEventColumns =
    "SELECT market.market_id, market.lib, market.handicap, market.template_id, market.index_list, "
    "market.boost_enabled, offer_1n2.event_id, offer_1n2.fin_ts, offer_1n2.event_type, offer_1n2.match, "
    "offer_1n2.market_count, offer_1n2.stat_id, offer_1n2.boost_enabled, comp.comp_id, comp.comp, comp.comp_flag, "
    "sports.sport_id, sports.sport";

// The sport with the most events not yet over at `nowSeconds`, and that count.
inline std::pair<std::int64_t, std::int64_t> bareBiggestSport(Bare& bare, double nowSeconds) {
    std::pair<std::int64_t, std::int64_t> sport{0, 0};
    bare.run("SELECT c.sport_ref, COUNT(*) FROM offer_1n2 AS o JOIN comp AS c ON c.comp_id = o.comp_ref WHERE "
             "o.fin_ts >= ? GROUP BY c.sport_ref ORDER BY 2 DESC LIMIT 1",
             {nowSeconds}, [&](sqlite3_stmt* s) { sport = {sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1)}; });
    return sport;
}

// A sport's page: every event of the sport with its first market, outcomes after.
inline std::vector<EventDataModel> bareSportList(Bare& bare, std::int64_t sportId, double nowSeconds) {
    return bareEventList(bare,
                         std::string(kBareEventColumns) +
                             " FROM comp JOIN offer_1n2 ON offer_1n2.comp_ref = comp.comp_id LEFT JOIN sports ON "
                             "sports.sport_id = comp.sport_ref JOIN market ON market.market_id = (SELECT market_id FROM "
                             "market WHERE market.event_id = offer_1n2.event_id ORDER BY market.pos, market.sort_order "
                             "LIMIT 1) WHERE comp.sport_ref = ? AND offer_1n2.fin_ts >= ? AND market.pari_type_ref <> 10 "
                             "ORDER BY offer_1n2.fin_ts, market.index_list",
                         {sportId, nowSeconds});
}

// The open bets: every event not yet over with its first market, outcomes after.
inline std::vector<EventDataModel> bareOpenEvents(Bare& bare, double nowSeconds) {
    return bareEventList(bare,
                         std::string(kBareEventColumns) +
                             " FROM offer_1n2 LEFT JOIN comp ON comp.comp_id = offer_1n2.comp_ref LEFT JOIN sports ON "
                             "sports.sport_id = comp.sport_ref LEFT JOIN market ON market.market_id = (SELECT market_id "
                             "FROM market WHERE market.event_id = offer_1n2.event_id ORDER BY market.pos, "
                             "market.sort_order LIMIT 1) WHERE offer_1n2.fin_ts >= ? AND market.market_id IS NOT NULL "
                             "AND market.pari_type_ref <> 10 ORDER BY offer_1n2.fin_ts, market.index_list",
                         {nowSeconds});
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
