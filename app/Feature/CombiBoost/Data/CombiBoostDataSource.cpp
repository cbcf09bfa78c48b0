/*
 * Queries the offer database for the grid rows in ascending level order and turns each into a data
 * model.
 */
#include "app/Feature/CombiBoost/Data/CombiBoostDataSource.h"

namespace quorva {

platform::Result<std::vector<CombiBoostGridLevelDataModel>, DBError> CombiBoostDataSource::getCombiBoostGrid() {
    static const std::string kSql = "SELECT level, percentage_cents, grid_id\nFROM boost_grid\nORDER BY level ASC";
    return SqliteDbManager::queryRows(
        m_manager.offerDatabase(), SqliteDbManager::kOfferName, kSql, {}, [](const SqliteRow& row) {
            // Boosts are stored as whole hundredths of a percent, so 550 becomes 5.5.
            return CombiBoostGridLevelDataModel{row.integer("level"),
                                                static_cast<double>(row.integer("percentage_cents")) / 100.0,
                                                row.optionalText("grid_id")};
        },
        "getCombiBoostGrid()");
}

}  // namespace quorva
