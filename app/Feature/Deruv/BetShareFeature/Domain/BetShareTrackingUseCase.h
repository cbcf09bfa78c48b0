/*
 * Forwards tracking calls synchronously to one shared repository: each returns when the
 * repository's method of the same name does. No model is stored here, so nothing carries over from
 * one call to the next.
 */
#pragma once

#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Hands every hit of the share screens to its repository unchanged.
class BetShareTrackingUseCase final : public BetShareTrackingUseCaseProtocol {
public:
    // The repository must not be null, because the methods call it without a check.
    explicit BetShareTrackingUseCase(std::shared_ptr<BetShareTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    void trackBetShareScreen(const BetShareTrackingModel& tracking) override { m_trackingRepository->trackBetShareScreen(tracking); }
    void trackBetShareShare(const BetShareTrackingModel& tracking) override { m_trackingRepository->trackBetShareShare(tracking); }
    void trackTombraSportsBetShareScreen(const TombraSportsBetShareTrackingModel& tracking) override {
        m_trackingRepository->trackTombraSportsBetShareScreen(tracking);
    }
    void trackTombraSportsBetShareShare(const TombraSportsBetShareTrackingModel& tracking) override {
        m_trackingRepository->trackTombraSportsBetShareShare(tracking);
    }

private:
    // Shared ownership keeps the repository alive for as long as this use case exists.
    std::shared_ptr<BetShareTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
