#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTypeDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// The finished grids of the downloaded results and the grid types they can be filtered on,
// read again at each call; an unreadable results file reads as no grid.
class TombraSportsResultsUseCaseProtocol {
public:
    virtual ~TombraSportsResultsUseCaseProtocol() = default;

    // Newest first. Dates count only when both are given (whole local days); a jackpot flag
    // only when true; types only when not empty.
    virtual std::vector<TombraSportsGridDomainModel> getResultedGrids(std::optional<platform::Date> startDate,
                                                                      std::optional<platform::Date> endDate,
                                                                      std::optional<bool> hasJackpot,
                                                                      std::optional<std::vector<std::int64_t>> types) = 0;
    // The types with at least one completed grid.
    virtual std::vector<TombraSportsTypeDomainModel> getTypes() = 0;
};

}  // namespace quorva
