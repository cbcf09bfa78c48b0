#include "app/Feature/CombiBoost/Data/CombiBoostDataSource.h"

namespace quorva {

platform::Result<std::vector<CombiBoostGridLevelDataModel>, DBError> CombiBoostDataSource::getCombiBoostGrid() {
    static const std::string kSql = "SELECT level, percentage_cents, grid_id\nFROM boost_grid\nORDER BY level ASC";
    std::vector<CombiBoostGridLevelDataModel> levels;
    const auto result = SqliteDbManager::query(
        m_manager.offerDatabase(), SqliteDbManager::kOfferName, kSql, {}, [&levels](const SqliteRow& row) {
            levels.push_back({row.integer("level"), static_cast<double>(row.integer("percentage_cents")) / 100.0,
                              row.optionalText("grid_id")});
        });
    if (result.isFailure()) return platform::err(result.error());
    return platform::ok(std::move(levels));
}

}  // namespace quorva
