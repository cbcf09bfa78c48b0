/*
 * Reads one draw and converts it for the domain, passing an absent draw on as none.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsResultedGridUseCase.h"

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"

namespace quorva {

std::optional<TombraSportsGridDomainModel> TombraSportsResultedGridUseCase::getResultedGrid(std::int64_t numTirInterne) {
    // This overload takes no status, so the draw need not be resulted to be returned.
    const auto grid = m_repository->getGrid(numTirInterne);
    if (!grid) return std::nullopt;
    return TombraSportsGridDomainMapping::map(*grid);
}

}  // namespace quorva
