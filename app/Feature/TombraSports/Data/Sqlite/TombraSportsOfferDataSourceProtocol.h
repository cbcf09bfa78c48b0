#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/TombraSports/Data/Sqlite/TombraSportsOfferGridStatus.h"
#include "app/Feature/TombraSports/Data/TombraSportsGridDataModel.h"

#include "platform/core/Clock.h"
#include "platform/core/Result.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quorva {

// The pool-game grids of the offer database.
class TombraSportsOfferDataSourceProtocol {
public:
    virtual ~TombraSportsOfferDataSourceProtocol() = default;
    // Open grids end after `now`; pending ones (waiting for results) end at or before it.
    // By the grids' sort order, without their matches.
    virtual platform::Result<std::vector<TombraSportsGridDataModel>, DBError> getOfferGrids(
        TombraSportsOfferGridStatus status, platform::Date now) = 0;
    // One grid with its matches and their outcomes; `elementNotFound` when the draw has no match.
    virtual platform::Result<TombraSportsGridDataModel, DBError> getOpenGrid(std::int64_t numtirInterne) = 0;
    // (status, end date) of a draw's grid; none when absent or unreadable.
    virtual std::optional<std::pair<std::int64_t, platform::Date>> getGridStatusInOffer(std::int64_t numtirInterne) = 0;
};

}  // namespace quorva
