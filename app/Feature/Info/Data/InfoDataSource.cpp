/*
 * Loads the betting limits from the offer database's info table into one model. The statement runs
 * through the shared query helper, whose row callback converts the cent columns and fills an
 * optional. A failed statement and an empty table both come back as errors, so a success holds a
 * row that was read.
 */
#include "app/Feature/Info/Data/InfoDataSource.h"

#include "app/Utils/Logging/DLog.h"

#include <optional>

namespace quorva {

namespace {

// Divides by 100.0 rather than 100 so the fraction survives: 1250 cents give 12.5.
double cents(const SqliteRow& row, std::string_view column) {
    return static_cast<double>(row.integer(column)) / 100.0;
}

}  // namespace

platform::Result<InfoDataModel, DBError> InfoDataSource::getInfo() {
    static const std::string kSql =
        "SELECT boost_minimum_price_cents, boost_additional_winning_limit_cents, boost_enabled, "
        "betcomponent_min_global_price_cents, betcomponent_max_global_price_cents, "
        "betcomponent_max_potential_win_cents FROM info";
    // Stays empty until the callback sees a row, which tells an empty table from a statement that
    // failed.
    std::optional<InfoDataModel> info;
    const auto database = m_manager.offerDatabase();
    const auto result = SqliteDbManager::query(database, SqliteDbManager::kOfferName, kSql, {},
                                               [&info](const SqliteRow& row) {
        if (info) return;  // one row is expected; further rows are ignored
        InfoDataModel model;
        model.boostMinimumPrice = cents(row, "boost_minimum_price_cents");
        model.boostAdditionalWinningLimit = cents(row, "boost_additional_winning_limit_cents");
        model.isBoostEnabled = row.flag("boost_enabled");
        model.betcomponentMinGlobalPrice = cents(row, "betcomponent_min_global_price_cents");
        model.betcomponentMaxGlobalPrice = cents(row, "betcomponent_max_global_price_cents");
        model.betcomponentMaxPotentialWin = cents(row, "betcomponent_max_potential_win_cents");
        info = model;
    });
    if (result.isFailure()) return platform::err(result.error());
    // Reached when the statement succeeded but gave no row.
    if (!info) {
        // An offer without its limits is as unusable as a failed statement.
        const std::string message = database->lastErrorMessage();
        DLOG_WARNING("Unable to execute query, code: " + std::to_string(database->lastErrorCode()) +
                     ", message: " + message);
        return platform::err(DBError::query(message));
    }
    return platform::ok(*info);
}

}  // namespace quorva
