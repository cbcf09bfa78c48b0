/*
 * Turns the repository's resulted grids and grid types into domain models, one for one and in the
 * order received. Filtering is left to the repository.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsResultsUseCase.h"

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTypeDomainMapping.h"

namespace quorva {

std::vector<TombraSportsGridDomainModel> TombraSportsResultsUseCase::getResultedGrids(
    std::optional<platform::Date> startDate, std::optional<platform::Date> endDate, std::optional<bool> hasJackpot,
    std::optional<std::vector<std::int64_t>> types) {
    // The braces fill the filter by position, so their order matters. Unset options are passed on
    // as they are, and types is moved, so it must not be read afterwards.
    const auto rows = m_repository->getGrids(TombraSportsGridStatusRequest::resulted(
        {startDate, endDate, hasJackpot, std::move(types)}));
    std::vector<TombraSportsGridDomainModel> grids;
    grids.reserve(rows.size());
    for (const auto& row : rows) grids.push_back(TombraSportsGridDomainMapping::map(row));
    return grids;
}

std::vector<TombraSportsTypeDomainModel> TombraSportsResultsUseCase::getTypes() {
    std::vector<TombraSportsTypeDomainModel> types;
    for (const auto& row : m_repository->getTypes()) types.push_back(TombraSportsTypeDomainMapping::map(row));
    return types;
}

}  // namespace quorva
