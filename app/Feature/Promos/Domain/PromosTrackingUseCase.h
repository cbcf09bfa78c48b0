/*
 * Forwards both analytics calls straight to a shared repository, so the presenter's side depends
 * on an interface and this class keeps no state beyond that pointer.
 */
#pragma once

#include "app/Feature/Promos/Domain/PromosTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Passes each hit on to its repository unchanged.
class PromosTrackingUseCase final : public PromosTrackingUseCaseProtocol {
public:
    // The repository must not be null, as both calls dereference it directly.
    explicit PromosTrackingUseCase(std::shared_ptr<PromosTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    void trackPromosPage(PromoCategory category) override { m_trackingRepository->trackPromosPage(category); }
    void trackPromoClick(const std::string& title, bool isActive, PromoCategory category) override {
        m_trackingRepository->trackPromoClick(title, isActive, category);
    }

private:
    std::shared_ptr<PromosTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
