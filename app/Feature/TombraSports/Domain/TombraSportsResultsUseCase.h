/*
 * Declares the results list and its type filter over one shared repository. Neither rows nor
 * filters are stored, so a caller passes its filters again at each call.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsResultsUseCaseProtocol.h"

#include <memory>

namespace quorva {

class TombraSportsResultsUseCase final : public TombraSportsResultsUseCaseProtocol {
public:
    // The repository must not be null, as both methods call it unchecked.
    explicit TombraSportsResultsUseCase(std::shared_ptr<TombraSportsRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    // The four filters are independent options; nullopt leaves one unset.
    std::vector<TombraSportsGridDomainModel> getResultedGrids(std::optional<platform::Date> startDate,
                                                              std::optional<platform::Date> endDate,
                                                              std::optional<bool> hasJackpot,
                                                              std::optional<std::vector<std::int64_t>> types) override;
    std::vector<TombraSportsTypeDomainModel> getTypes() override;

private:
    std::shared_ptr<TombraSportsRepositoryProtocol> m_repository;
};

}  // namespace quorva
