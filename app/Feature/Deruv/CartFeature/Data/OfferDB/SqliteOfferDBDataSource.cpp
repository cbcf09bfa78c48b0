/*
 * Looks up the current buttons, markets and events behind a cart's bets. Each public read builds
 * one SELECT with a placeholder per identifier, binds the identifiers in the same order and passes
 * a row mapper to the database manager, which gives back either the mapped models or a DBError.
 * The mappers read columns by name, so the column names and aliases in the SQL and the names used
 * in the mappers have to change together.
 */
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/SqliteOfferDBDataSource.h"

#include "app/Data/Source/Sqlite/SqliteValues.h"
#include "app/Utils/Logging/DLog.h"

#include <charconv>
#include <set>

namespace quorva {

namespace {

// The market part of "<market id>_<position>"; none when the text is not of that form.
std::optional<std::int64_t> marketIdOf(const std::string& identifier) {
    // "123_4" has its separator at index 3, so only "123" is parsed and the result is 123. "_4"
    // and "1234" give none. The position part is not checked here: "123_x" still gives 123.
    const auto separator = identifier.find('_');
    if (separator == std::string::npos || separator == 0) return std::nullopt;
    std::int64_t value = 0;
    const auto* end = identifier.data() + separator;
    const auto [stop, error] = std::from_chars(identifier.data(), end, value);
    // Parsing has to stop exactly at the separator, which turns away "12a_4", where it stops after
    // "12". A number too large for 64 bits arrives as an error and also gives none.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

ButtonDataModel button(const SqliteRow& row) {
    ButtonDataModel model;
    model.marketId = row.integer("market_id");
    model.lib = row.text("lib");
    model.cote = row.real("cote");
    model.pos = row.integer("pos");
    model.tendance = row.integer("tendance");
    model.status = row.integer("status");
    model.winner = row.integer("winner");
    model.team = row.text("team");
    // Built from the two columns just read, not from the query's `identifier` column, so marketId
    // and pos must be set before this line.
    model.buttonId = ButtonDataModel::makeButtonId(model.marketId, model.pos);
    return model;
}

MarketDataModel market(const SqliteRow& row) {
    MarketDataModel model;
    model.eventId = row.integer("event_id");
    model.lib = row.text("lib");
    model.handicap = row.text("handicap");
    model.pariTypeRef = row.integer("pari_type_ref");
    model.statusRef = row.integer("status_ref");
    model.marketId = row.integer("market_id");
    model.indexList = row.integer("index_list");
    model.authorizationExclusion = row.text("authorizationExclusion");
    model.pos = row.integer("pos");
    model.isBoostEnabled = row.flag("boost_enabled");
    return model;
}

Offer1N2DataModel offer1N2(const SqliteRow& row) {
    Offer1N2DataModel model;
    model.eventId = row.integer("event_id");
    // Without a date in the row, startTs keeps the model's default; the same goes for finTs below.
    if (const auto start = row.date("start_ts")) model.startTs = dateFromSeconds(*start);
    if (const auto end = row.date("fin_ts")) model.finTs = dateFromSeconds(*end);
    model.compRef = row.integer("comp_ref");
    model.match = row.text("match");
    model.sportId = row.integer("sport_ref");
    model.statId = row.integer("stat_id");
    return model;
}

}  // namespace

platform::Result<std::vector<ButtonDataModel>, DBError> SqliteOfferDBDataSource::buttons(
    const std::vector<std::string>& identifiers) {
    DLOG_INFO("Start buttons(identifiers:)");
    // The market ids narrow the read to the market index; the identifier test alone decides
    // which rows match, so a text that is not "<market>_<position>" simply finds nothing.
    std::set<std::int64_t> marketIds;
    // The set folds repeated markets: "12_1" and "12_3" leave the single market id 12.
    for (const auto& identifier : identifiers) {
        if (const auto id = marketIdOf(identifier)) marketIds.insert(*id);
    }
    std::vector<SqlArgument> arguments;
    arguments.reserve(marketIds.size() + identifiers.size());
    // Market ids go first because their placeholders come first in the SQL. For "12_1" and "12_3"
    // the bound order is 12, "12_1", "12_3".
    appendIdentifiers(arguments, marketIds);
    appendIdentifiers(arguments, identifiers);
    // `identifier` is a column alias, which SQLite accepts inside WHERE. It repeats the "<market
    // id>_<position>" form so that it can be compared with the bound texts.
    const std::string sql = "select b.market_id || '_' || b.pos AS identifier, b.* from buttons b WHERE b.market_id IN (" +
                            SqliteDbManager::placeholders(marketIds.size()) + ") AND identifier IN (" +
                            SqliteDbManager::placeholders(identifiers.size()) + ")";
    return m_manager.queryOfferRows(sql, arguments, &button);
}

platform::Result<std::vector<MarketDataModel>, DBError> SqliteOfferDBDataSource::markets(
    const std::vector<std::int64_t>& identifiers) {
    DLOG_INFO("Start markets(identifiers:)");
    // A repeated identifier takes a placeholder of its own but does not repeat the row.
    const std::string sql =
        "select * from market WHERE market_id IN (" + SqliteDbManager::placeholders(identifiers.size()) + ")";
    return m_manager.queryOfferRows(sql, std::vector<SqlArgument>(identifiers.begin(), identifiers.end()), &market);
}

platform::Result<std::vector<Offer1N2DataModel>, DBError> SqliteOfferDBDataSource::offers1N2(
    const std::vector<std::int64_t>& identifiers) {
    DLOG_INFO("Start offers1N2(identifiers:)");
    // The LEFT JOIN keeps an event whose competition has no row; an inner join would drop it from
    // the result. The sport reference is the one column taken from comp.
    const std::string sql =
        "SELECT offer_1n2.event_id, offer_1n2.start_ts, offer_1n2.fin_ts, offer_1n2.comp_ref, comp.sport_ref, "
        "offer_1n2.match, offer_1n2.stat_id FROM offer_1n2 LEFT JOIN comp ON offer_1n2.comp_ref = comp.comp_id "
        "WHERE event_id IN (" +
        SqliteDbManager::placeholders(identifiers.size()) + ")";
    return m_manager.queryOfferRows(sql, std::vector<SqlArgument>(identifiers.begin(), identifiers.end()), &offer1N2);
}

}  // namespace quorva
