/*
 * Declares the estimator's grid lists over one shared repository; the lists are rebuilt at each
 * call, as no grid is kept here.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsReportEstimatorUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"

#include <memory>

namespace quorva {

class TombraSportsReportEstimatorUseCase final : public TombraSportsReportEstimatorUseCaseProtocol {
public:
    // The repository must not be null: both methods call through it unchecked.
    explicit TombraSportsReportEstimatorUseCase(std::shared_ptr<TombraSportsRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    std::vector<TombraSportsGridDomainModel> getOpenGrids() override;
    std::vector<TombraSportsGridDomainModel> getPendingGrids() override;

private:
    std::shared_ptr<TombraSportsRepositoryProtocol> m_repository;
};

}  // namespace quorva
