/*
 * Puts a tracking repository behind the use case interface, so that callers depend on the
 * interface alone.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Data/PointOfSaleTrackingRepository.h"
#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Passes each report on to its repository unchanged.
class PointOfSaleTrackingUseCase final : public PointOfSaleTrackingUseCaseProtocol {
public:
    // The repository must not be null, as each report dereferences it directly.
    explicit PointOfSaleTrackingUseCase(std::shared_ptr<PointOfSaleTrackingRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    void trackPage() override { m_repository->trackPage(); }
    void trackNavigateToRetailer() override { m_repository->trackNavigateToRetailer(); }
    void trackDistance(int meters) override { m_repository->trackDistance(meters); }

private:
    // Shared ownership keeps the repository alive for as long as this use case.
    std::shared_ptr<PointOfSaleTrackingRepositoryProtocol> m_repository;
};

}  // namespace quorva
