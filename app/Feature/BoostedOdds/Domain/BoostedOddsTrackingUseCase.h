#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The boosted-odds hits as the presenters and the home block hold them.
class BoostedOddsTrackingUseCaseProtocol : public BoostedOddsTrackingRepositoryProtocol {};

// Each hit goes to the repository unchanged.
class BoostedOddsTrackingUseCase final : public BoostedOddsTrackingUseCaseProtocol {
public:
    explicit BoostedOddsTrackingUseCase(std::shared_ptr<BoostedOddsTrackingRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    void trackPage() override { m_repository->trackPage(); }
    void trackSportsFilter(const std::vector<std::string>& sports) override { m_repository->trackSportsFilter(sports); }
    void trackAddToCart(const BoostedOddsTrackingData& trackingData, BoostedOddsTrackingPage page) override {
        m_repository->trackAddToCart(trackingData, page);
    }
    void trackRemoveFromCart(const BoostedOddsTrackingData& trackingData, BoostedOddsTrackingPage page) override {
        m_repository->trackRemoveFromCart(trackingData, page);
    }

private:
    std::shared_ptr<BoostedOddsTrackingRepositoryProtocol> m_repository;
};

}  // namespace quorva
