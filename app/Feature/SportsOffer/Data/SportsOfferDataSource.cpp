#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"

#include "app/Data/Source/Sqlite/OfferEventListMapper.h"
#include "app/Data/Source/Sqlite/SqliteValues.h"

#include <algorithm>

namespace quorva {

namespace {

CompetitionDataModel competition(const SqliteRow& row) {
    return {row.integer("comp_id"), row.text("comp"), row.integer("sport_ref"), row.integer("comp_order"),
            row.text("comp_flag")};
}

EventSportDataModel eventSport(const SqliteRow& row) {
    return {row.integer("sport_id"), row.text("sport"), row.text("sport_shortcut")};
}

}  // namespace

platform::Result<std::vector<SportDataModel>, DBError> SportsOfferDataSource::getSportsAndCompetitions() {
    static const std::string kSql =
        "SELECT DISTINCT sports.sport_id, sports.sortorder, sports.sport, sports.sport_shortcut, comp.comp_id, "
        "comp.comp, comp.sport_ref, comp.comp_order, comp.comp_flag FROM offer_1n2 "
        "INNER JOIN comp on comp.comp_id = offer_1n2.comp_ref "
        "INNER JOIN sports on sports.sport_id = comp.sport_ref WHERE offer_1n2.fin_ts > ? "
        "ORDER BY sports.sortorder, comp.comp_order, comp.comp ASC";
    std::vector<SportDataModel> sports;
    const auto result = m_manager.queryOffer(kSql, {secondsSince1970(m_serverNow())}, [&sports](const SqliteRow& row) {
        const auto id = row.integer("sport_id");
        // Grouped by id: two sports sharing a sort order may interleave their rows.
        auto sport = std::find_if(sports.begin(), sports.end(), [id](const auto& s) { return s.id == id; });
        if (sport == sports.end()) {
            sports.push_back({id, row.text("sport"), row.text("sport_shortcut"), {}});
            sport = std::prev(sports.end());
        }
        sport->competitions.push_back(competition(row));
    });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(sports));
}

platform::Result<std::vector<CompetitionDataModel>, DBError> SportsOfferDataSource::getTopFootCompetitions(
    const std::set<std::int64_t>& ids) {
    const std::string sql =
        "SELECT DISTINCT comp.comp_id, comp.comp, comp.sport_ref, comp.comp_order, comp.comp_flag FROM offer_1n2 "
        "LEFT JOIN comp on comp.comp_id = offer_1n2.comp_ref WHERE offer_1n2.fin_ts > ? AND comp.comp_id IN (" +
        SqliteDbManager::placeholders(ids.size()) + ")";
    std::vector<SqlArgument> arguments{secondsSince1970(m_serverNow())};
    appendIdentifiers(arguments, ids);
    return SqliteDbManager::queryRows(m_manager.offerDatabase(), SqliteDbManager::kOfferName, sql, arguments,
                                      competition);
}

platform::Result<std::vector<EventDataModel>, DBError> SportsOfferDataSource::getEvents(
    std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds,
    std::optional<std::int64_t> marketTypeId) {
    std::string sql =
        "SELECT market.market_id, market.lib, market.handicap, market.template_id, market.index_list, "
        "market.pari_type_ref, offer_1n2.event_id, offer_1n2.fin_ts, offer_1n2.event_type, offer_1n2.match, "
        "offer_1n2.market_count, offer_1n2.boost_enabled as offer_boost_enabled, comp.comp_id, comp.comp, "
        "comp.comp_flag, sports.sport_id, sports.sport FROM offer_1n2 LEFT JOIN comp ON comp.comp_id = "
        "offer_1n2.comp_ref LEFT JOIN sports ON sports.sport_id = comp.sport_ref";
    sql += marketTypeId ? " LEFT JOIN market ON market.event_id = offer_1n2.event_id"
                        : " LEFT JOIN market ON market.market_id = (SELECT market_id FROM market WHERE "
                          "market.event_id = offer_1n2.event_id ORDER BY market.pos, market.sort_order ASC LIMIT 1)";
    sql += " WHERE offer_1n2.fin_ts >= ? AND market.market_id IS NOT NULL AND market.pari_type_ref <> 10";
    std::vector<SqlArgument> arguments{secondsSince1970(m_serverNow())};
    if (sportId) {
        sql += " AND sports.sport_id = ?";
        arguments.emplace_back(*sportId);
    }
    if (competitionIds) {
        sql += " AND comp.comp_id IN (" + SqliteDbManager::placeholders(competitionIds->size()) + ")";
        appendIdentifiers(arguments, *competitionIds);
    }
    if (marketTypeId) {
        sql += " AND market.pari_type_ref = ? ORDER BY offer_1n2.fin_ts ASC, market.sort_order ASC, "
               "market.index_list ASC";
        arguments.emplace_back(*marketTypeId);
    } else {
        sql += " ORDER BY offer_1n2.fin_ts ASC, market.index_list ASC";
    }
    const bool withShare = m_isShareEnabled && m_isShareEnabled();
    OfferEventListMapper mapper;
    const auto result = m_manager.queryOffer(sql, arguments, [&mapper](const SqliteRow& row) { mapper.add(row); });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(mapper.finish(m_manager, withShare));
}

platform::Result<std::vector<MarketTypeDataModel>, DBError> SportsOfferDataSource::getMarketTypeFilters(
    std::optional<std::int64_t> sportId, const std::optional<std::set<std::int64_t>>& competitionIds) {
    std::string sql =
        "SELECT DISTINCT * FROM pari_type WHERE pari_type_id IN (SELECT pari_type_ref FROM offer_1n2 AS o "
        "LEFT JOIN market AS m ON o.event_id = m.event_id LEFT JOIN pari_type AS p ON p.pari_type_id = "
        "m.pari_type_ref LEFT JOIN comp AS c ON c.comp_id = o.comp_ref LEFT JOIN sports AS s ON s.sport_id = "
        "c.sport_ref WHERE o.fin_ts >= ? AND m.market_id IS NOT NULL AND m.pari_type_ref <> 10";
    std::vector<SqlArgument> arguments{secondsSince1970(m_serverNow())};
    if (competitionIds) {
        sql += " AND c.comp_id IN (" + SqliteDbManager::placeholders(competitionIds->size()) + ")";
        appendIdentifiers(arguments, *competitionIds);
    }
    if (sportId) {
        sql += " AND s.sport_id = ?";
        arguments.emplace_back(*sportId);
    }
    sql += ")";
    return SqliteDbManager::queryRows(m_manager.offerDatabase(), SqliteDbManager::kOfferName, sql, arguments,
                                      [](const SqliteRow& row) {
                                          return MarketTypeDataModel{row.integer("pari_type_id"),
                                                                     row.text("pari_type")};
                                      });
}

platform::Result<std::optional<EventSportDataModel>, DBError> SportsOfferDataSource::getSport(std::int64_t id) {
    std::optional<EventSportDataModel> sport;
    const auto result = m_manager.queryOffer("SELECT * FROM sports WHERE sport_id = ? LIMIT 1", {id},
                                             [&sport](const SqliteRow& row) { sport = eventSport(row); });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(sport));
}

platform::Result<std::optional<EventCompetitionDataModel>, DBError> SportsOfferDataSource::getCompetition(
    std::int64_t id) {
    std::optional<EventCompetitionDataModel> found;
    const auto result = m_manager.queryOffer(
        "SELECT * FROM comp LEFT JOIN sports ON sports.sport_id = comp.sport_ref WHERE comp_id = ? LIMIT 1", {id},
        [&found](const SqliteRow& row) {
            found = EventCompetitionDataModel{row.integer("comp_id"), row.text("comp"), row.text("comp_flag"),
                                              eventSport(row)};
        });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(found));
}

}  // namespace quorva
