#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsMarketResultDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsTypeDataModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridStatusDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridStatusRequest.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace quorva {

// The pool-game grids of the two downloaded databases. Synchronous; failures read as empty
// lists and absent grids, except for getResultedGridNumtirs.
class TombraSportsRepositoryProtocol {
public:
    virtual ~TombraSportsRepositoryProtocol() = default;

    // Without their matches.
    virtual std::vector<TombraSportsGridDataModel> getGrids(const TombraSportsGridStatusRequest& status) = 0;
    // With its matches; a pending grid with the known market results merged in.
    virtual std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne,
                                                             const TombraSportsGridStatusRequest& status) = 0;
    virtual TombraSportsGridDataModel merge(
        const TombraSportsGridDataModel& grid,
        const std::map<std::int64_t, TombraSportsMarketResultDataModel>& marketResults) const = 0;
    // The results are asked first; absent when the draw is in neither database.
    virtual std::optional<TombraSportsGridStatusDomainModel> getGridStatus(std::int64_t numtirInterne) = 0;
    // Read from wherever its status says it is.
    virtual std::optional<TombraSportsGridDataModel> getGrid(std::int64_t numtirInterne) = 0;
    virtual std::vector<TombraSportsTypeDataModel> getTypes() = 0;
    virtual platform::Result<std::vector<std::int64_t>, DBError> getResultedGridNumtirs(
        const std::vector<std::int64_t>& numtirInternes) = 0;
};

}  // namespace quorva
