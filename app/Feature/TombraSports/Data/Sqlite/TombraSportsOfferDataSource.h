#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferDataSourceProtocol.h"

namespace quorva {

// Reads the pool-game grids from the offer database.
class TombraSportsOfferDataSource final : public TombraSportsOfferDataSourceProtocol {
public:
    explicit TombraSportsOfferDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<std::vector<TombraSportsGridDataModel>, DBError> getOfferGrids(TombraSportsOfferGridStatus status,
                                                                                    platform::Date now) override;
    platform::Result<TombraSportsGridDataModel, DBError> getOpenGrid(std::int64_t numtirInterne) override;
    std::optional<std::pair<std::int64_t, platform::Date>> getGridStatusInOffer(std::int64_t numtirInterne) override;

    // "1,N,2" -> {"1", "N", "2"}; every piece counts, so "" gives one empty label.
    static std::vector<std::string> outcomeLabels(const std::string& text);

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
