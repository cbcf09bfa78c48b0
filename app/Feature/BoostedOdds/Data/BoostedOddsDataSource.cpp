/*
 * Reads the running boosted odds and their sports from the offer database. Each query binds the
 * server time, taken at the call, as its only parameter, so the same database gives fewer rows as
 * combinations end. The combination query yields one row per line of a combination, and its row
 * callback folds these rows into one model per combination. A failed query reaches the caller as
 * the error, without a partial list.
 */
#include "app/Feature/BoostedOdds/Data/BoostedOddsDataSource.h"

#include "app/Data/Source/Sqlite/SqliteValues.h"

#include <unordered_map>

namespace quorva {

platform::Result<std::vector<EventSportDataModel>, DBError> BoostedOddsDataSource::getBoostedOddsSports() {
    // IN only tests membership, so a sport with several running combinations still gives one row,
    // where a plain join would repeat it.
    static const std::string kSql =
        "SELECT *\n    FROM sports\n    WHERE sport_id IN (SELECT DISTINCT sport_ref FROM combi_bonus WHERE "
        "combi_bonus.fin_ts >= ?)\n    ORDER BY sortorder";
    return m_manager.queryOfferRows(kSql, {secondsSince1970(m_serverNow())}, [](const SqliteRow& row) {
        return EventSportDataModel{row.integer("sport_id"), row.text("sport"), row.text("sport_shortcut")};
    });
}

platform::Result<std::vector<BoostedOddsOfferDataModel>, DBError> BoostedOddsDataSource::getBoostedOdds() {
    // The identifier comes from the combination itself and the lines are joined inner, so a
    // combination without lines is left out instead of showing as a phantom id 0.
    static const std::string kSql =
        "SELECT combi_bonus.marketbonus_id, combi_bonus.index_list, combi_bonus.fin_ts, bonus_per, cote_before,\n"
        "         cote_after, comp_ref, combi_bonus.sport_ref, comp, comp_flag, sport, cote, match, pronostic, "
        "offer_bonus.sortorder,\n"
        "         combi_bonus_market_type_id, combi_bonus_market_type_label, comp_id\n"
        "         FROM combi_bonus\n"
        "         LEFT JOIN comp ON combi_bonus.comp_ref=comp.comp_id\n"
        "         LEFT JOIN sports ON combi_bonus.sport_ref=sports.sport_id\n"
        "         JOIN offer_bonus ON offer_bonus.marketbonus_id=combi_bonus.marketbonus_id\n"
        "         WHERE combi_bonus.fin_ts > ?\n"
        "         ORDER BY combi_bonus.fin_ts, combi_bonus.index_list, offer_bonus.sortorder ASC";
    // A model is appended at the first row of its id, so the list keeps the order of the query
    // even when lines interleave.
    std::vector<BoostedOddsOfferDataModel> boostedOdds;
    // Grouped by id, not only by the neighbouring row: two boosted odds with the same end and
    // index may interleave their lines.
    std::unordered_map<std::int64_t, std::size_t> positions;
    const auto result = m_manager.queryOffer(kSql, {secondsSince1970(m_serverNow())}, [&](const SqliteRow& row) {
        const auto id = row.integer("marketbonus_id");
        // The size is read before the push_back below, so it is the index the new model will get.
        // For rows with ids 7, 9, 7, id 7 gets 0 and id 9 gets 1, and the third row finds 0 and
        // adds its line to the first model. Indexes stay valid when the vector grows, which
        // pointers to its elements would not.
        auto [position, isNew] = positions.try_emplace(id, boostedOdds.size());
        if (isNew) {
            BoostedOddsOfferDataModel model;
            model.marketBonusId = id;
            model.finTs = dateFromSeconds(row.date("fin_ts"));
            model.bonusPer = row.integer("bonus_per");
            model.coteBefore = row.real("cote_before");
            model.coteAfter = row.real("cote_after");
            model.compRef = row.integer("comp_ref");
            model.sportRef = row.integer("sport_ref");
            model.indexList = row.integer("index_list");
            model.boostedOddsMarketTypeId = row.integer("combi_bonus_market_type_id");
            model.boostedOddsMarketTypeLabel = row.text("combi_bonus_market_type_label");
            model.comp = row.text("comp");
            model.compFlag = row.text("comp_flag");
            model.sport = row.text("sport");
            boostedOdds.push_back(std::move(model));
        }
        // Runs for the first row of an id too, which is how a new model gets its first line. The
        // line's sport is the combination's own sport_ref.
        boostedOdds[position->second].offers.push_back({row.real("cote"), row.text("match"),
                                                         row.text("pronostic"), row.integer("sortorder"),
                                                         row.integer("sport_ref")});
    });
    // Models gathered before the failure are dropped.
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(boostedOdds));
}

}  // namespace quorva
