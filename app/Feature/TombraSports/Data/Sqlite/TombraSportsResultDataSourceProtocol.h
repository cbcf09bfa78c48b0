#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsMarketResultDataModel.h"

#include "platform/core/Clock.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace quorva {

// The pool-game results of the results database.
class TombraSportsResultDataSourceProtocol {
public:
    virtual ~TombraSportsResultDataSourceProtocol() = default;
    // Resulted grids, newest end first, without matches. The day range applies only when both
    // dates are given (whole local days); `hasJackpot` true keeps jackpot grids; an empty or
    // absent type list filters nothing.
    virtual platform::Result<std::vector<TombraSportsGridDataModel>, DBError> getResultedGrids(
        std::optional<platform::Date> startDate, std::optional<platform::Date> endDate,
        std::optional<bool> hasJackpot, const std::optional<std::vector<std::int64_t>>& types) = 0;
    // One resulted grid with its matches; `elementNotFound` when the draw has no match row.
    virtual platform::Result<TombraSportsGridDataModel, DBError> getResultedGrid(std::int64_t numtirInterne) = 0;
    // Which of the draw numbers have results (once per results row).
    virtual platform::Result<std::vector<std::int64_t>, DBError> getResultedGridNumtirs(
        const std::vector<std::int64_t>& numtirInternes) = 0;
    // The result status of a draw (7 cancelled, anything else resulted); none when absent.
    virtual std::optional<std::int64_t> getGridStatusInResults(std::int64_t numtirInterne) = 0;
    // The grid types that have completed results, by sport then number of matches.
    virtual platform::Result<std::vector<TombraSportsTypeDataModel>, DBError> getTypes() = 0;
    virtual platform::Result<std::map<std::int64_t, TombraSportsMarketResultDataModel>, DBError>
    getMarketResultsForTombra(const std::set<std::int64_t>& marketIds) = 0;
};

}  // namespace quorva
