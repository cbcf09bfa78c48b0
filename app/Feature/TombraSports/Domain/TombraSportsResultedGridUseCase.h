/*
 * Declares the lookup of one grid by its number over a shared repository, with no copy of the grid
 * kept between calls.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsResultedGridUseCaseProtocol.h"

#include <memory>

namespace quorva {

class TombraSportsResultedGridUseCase final : public TombraSportsResultedGridUseCaseProtocol {
public:
    // The repository must not be null, as getResultedGrid calls it unchecked.
    explicit TombraSportsResultedGridUseCase(std::shared_ptr<TombraSportsRepositoryProtocol> tombraSportsRepository)
        : m_repository(std::move(tombraSportsRepository)) {}

    std::optional<TombraSportsGridDomainModel> getResultedGrid(std::int64_t numTirInterne) override;

private:
    std::shared_ptr<TombraSportsRepositoryProtocol> m_repository;
};

}  // namespace quorva
