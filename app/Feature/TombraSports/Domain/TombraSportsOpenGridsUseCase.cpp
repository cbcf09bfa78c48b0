/*
 * Answers the open-grids page by reading its sources again on every call and mapping what comes
 * back; nothing is kept between calls. No sorting happens here, so lists come out in the order the
 * repositories give.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsOpenGridsUseCase.h"

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"

namespace quorva {

std::vector<TombraSportsGridDomainModel> TombraSportsOpenGridsUseCase::getOpenGrids() {
    std::vector<TombraSportsGridDomainModel> grids;
    for (const auto& grid : m_repository->getGrids(TombraSportsGridStatusRequest::open())) {
        grids.push_back(TombraSportsGridDomainMapping::map(grid));
    }
    return grids;
}

std::vector<TombraSportsSportDomainModel> TombraSportsOpenGridsUseCase::getSports() {
    const auto sports = m_oddsBettingRepository->getSportsWithEvents();
    // A failed read looks the same to the caller as having no sports.
    if (!sports.isSuccess()) return {};
    std::vector<TombraSportsSportDomainModel> result;
    for (const auto& sport : sports.value()) result.push_back({sport.sportId, sport.sportShortName});
    return result;
}

std::optional<std::int64_t> TombraSportsOpenGridsUseCase::getNumTirInterne(const std::string& tombraTypeDeeplinkId) {
    for (const auto& grid : m_repository->getGrids(TombraSportsGridStatusRequest::open())) {
        // The first match wins if several open grids share a deeplink.
        if (grid.type.deeplink == tombraTypeDeeplinkId) return grid.numtirInterne;
    }
    return std::nullopt;
}

std::optional<TombraSportsGridStatusDomainModel> TombraSportsOpenGridsUseCase::getGridStatus(std::int64_t numTirInterne) {
    return m_repository->getGridStatus(numTirInterne);
}

bool TombraSportsOpenGridsUseCase::hasValidatedBetSlips() {
    // Calling an empty std::function throws, so an unset callback is tested first and counts as no
    // stored slip.
    return m_hasValidatedPoolSlips && m_hasValidatedPoolSlips();
}

}  // namespace quorva
