/*
 * Reads boosted odds, competitions, sports and bonus offers from the offer database by identifier.
 * Each public method gives collect() the two halves of its SQL and a row mapper; collect() binds
 * the identifiers and runs the query through the manager. Errors come back in the Result and are
 * left to the caller.
 */
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSource.h"

#include "app/Data/Source/Sqlite/SqliteValues.h"
#include "app/Utils/Logging/DLog.h"


namespace quorva {

namespace {

// The prefix must end with an open "IN (" and the suffix must close it. T is deduced from the
// mapper's return type.
template <typename T>
platform::Result<std::vector<T>, DBError> collect(SqliteDbManager& manager, const std::string& prefix,
                                                  const std::vector<std::int64_t>& identifiers,
                                                  const std::string& suffix, T (*map)(const SqliteRow&)) {
    std::vector<SqlArgument> arguments;
    appendIdentifiers(arguments, identifiers);
    // Places and arguments must agree in number: for the ids 4, 7 and 9 placeholders(3) makes room
    // for the three bound values.
    return manager.queryOfferRows(prefix + SqliteDbManager::placeholders(identifiers.size()) + suffix, arguments, map);
}

// Columns are read by name, so their order in "select *" does not matter.
BoostedOddsDataModel boostedOddsRow(const SqliteRow& row) {
    BoostedOddsDataModel model;
    model.marketBonusId = row.integer("marketbonus_id");
    model.finTs = dateFromSeconds(row.date("fin_ts"));
    model.bonusPer = row.integer("bonus_per");
    model.coteBefore = row.real("cote_before");
    model.coteAfter = row.real("cote_after");
    model.tendance = row.integer("tendance");
    model.compRef = row.integer("comp_ref");
    model.sportRef = row.integer("sport_ref");
    model.indexList = row.integer("index_list");
    model.marketTypeId = row.integer("combi_bonus_market_type_id");
    model.marketTypeLabel = row.text("combi_bonus_market_type_label");
    return model;
}

// Filled by position: the values must follow the field order of CompDataModel. Swapping comp_order
// and sport_ref would still compile, as both are integers.
CompDataModel compRow(const SqliteRow& row) {
    return {row.integer("comp_id"), row.text("comp"), row.integer("comp_order"), row.integer("sport_ref"),
            row.text("comp_flag")};
}

// Also filled by position, so a reordered SportsDataModel needs the same change here.
SportsDataModel sportRow(const SqliteRow& row) {
    return {row.integer("sport_id"), row.text("sport"), row.integer("sortOrder")};
}

OfferBonusDataModel offerBonusRow(const SqliteRow& row) {
    OfferBonusDataModel model;
    model.marketId = row.integer("market_id");
    model.marketBonusId = row.integer("marketbonus_id");
    model.cote = row.real("cote");
    model.match = row.text("match");
    model.pronostic = row.text("pronostic");
    model.sortOrder = row.integer("sortorder");
    model.indexList = row.integer("index_list");
    model.outcomePos = row.integer("outcome_pos");
    model.eventId = row.integer("event_id");
    return model;
}

}  // namespace

platform::Result<std::vector<BoostedOddsDataModel>, DBError> BoostedOddsCartDbDataSource::boostedOdds(
    const std::vector<std::int64_t>& identifiers) {
    DLOG_INFO("Start boostedOdds(identifiers:)");
    return collect(m_manager, "select *\n    from combi_bonus\n    WHERE marketbonus_id IN (", identifiers, ")",
                   &boostedOddsRow);
}

platform::Result<std::vector<CompDataModel>, DBError> BoostedOddsCartDbDataSource::comps(
    const std::vector<std::int64_t>& identifiers) {
    DLOG_INFO("Start comps(identifiers:)");
    // Without ORDER BY the rows need not follow the identifiers: match them by compId, not by
    // index. An id without a row is simply absent, and a repeated id gives its row once.
    return collect(m_manager, "select *\n    from comp\nWHERE comp_id IN (", identifiers, ")", &compRow);
}

platform::Result<std::vector<SportsDataModel>, DBError> BoostedOddsCartDbDataSource::sports(
    const std::vector<std::int64_t>& identifiers) {
    DLOG_INFO("Start sports(identifiers:)");
    return collect(m_manager, "select *\n    from sports\nWHERE sport_id IN (", identifiers, ")", &sportRow);
}

platform::Result<std::vector<OfferBonusDataModel>, DBError> BoostedOddsCartDbDataSource::listOfferBonus(
    const std::vector<std::int64_t>& identifiers) {
    DLOG_INFO("Start listOfferBonus(identifiers:)");
    // Sorts across all the requested bonuses, not within each: if one has sortorder 1 and 2 and
    // another has 1, both rows with 1 come before the 2. Callers that need groups must split by
    // marketBonusId.
    return collect(m_manager, "SELECT *\n    FROM offer_bonus\n    WHERE marketbonus_id IN (", identifiers,
                   ")\n    ORDER BY sortorder ASC", &offerBonusRow);
}

}  // namespace quorva
