/*
 * Stands between the screens that show promotion pages and the repository that records the hits.
 * It has no state of its own besides that repository, and calls it directly within each method.
 */
#pragma once

#include "app/Feature/PromosPages/Domain/PromosPagesTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/DataSource/PromosPagesTrackingRepository.h"

#include <memory>

namespace quorva {

// Passes each hit on to its repository unchanged.
class PromosPagesTrackingUseCase final : public PromosPagesTrackingUseCaseProtocol {
public:
    // The repository must not be null, as both methods use it without a check.
    explicit PromosPagesTrackingUseCase(std::shared_ptr<PromosPagesTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    // The event name stays optional all the way down, so an absent name is not turned into an
    // empty one.
    void trackImpression(const PromoPageTrackingModel& promoPage, const std::optional<std::string>& eventName) override {
        m_trackingRepository->trackImpression(promoPage, eventName);
    }
    void trackClick(const PromoPageTrackingModel& promoPage, const std::optional<std::string>& eventName) override {
        m_trackingRepository->trackClick(promoPage, eventName);
    }

private:
    std::shared_ptr<PromosPagesTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
