#pragma once

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSourceProtocol.h"

#include <string>
#include <utility>

namespace quorva {

// Reads the pool-game results from the results database.
class TombraSportsResultDataSource final : public TombraSportsResultDataSourceProtocol {
public:
    explicit TombraSportsResultDataSource(SqliteDbManager& manager) : m_manager(manager) {}

    platform::Result<std::vector<TombraSportsGridDataModel>, DBError> getResultedGrids(
        std::optional<platform::Date> startDate, std::optional<platform::Date> endDate,
        std::optional<bool> hasJackpot, const std::optional<std::vector<std::int64_t>>& types) override;
    platform::Result<TombraSportsGridDataModel, DBError> getResultedGrid(std::int64_t numtirInterne) override;
    platform::Result<std::vector<std::int64_t>, DBError> getResultedGridNumtirs(
        const std::vector<std::int64_t>& numtirInternes) override;
    std::optional<std::int64_t> getGridStatusInResults(std::int64_t numtirInterne) override;
    platform::Result<std::vector<TombraSportsTypeDataModel>, DBError> getTypes() override;
    platform::Result<std::map<std::int64_t, TombraSportsMarketResultDataModel>, DBError> getMarketResultsForTombra(
        const std::set<std::int64_t>& marketIds) override;

    // (earliest, latest) end of the resulted grids in seconds since 1970, among the ends a
    // date holds (the grids getResultedGrids lists); (0, 0) when there is none or the file
    // cannot be read.
    std::pair<double, double> getResultedGridsDateRange();

    // Comma-separated pieces that read whole as decimal integers, or as decimal numbers with a
    // point whatever the locale; the others are dropped.
    static std::vector<std::int64_t> integers(const std::string& text);
    static std::vector<double> decimals(const std::string& text);

private:
    SqliteDbManager& m_manager;
};

}  // namespace quorva
