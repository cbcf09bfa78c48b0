#pragma once

#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The boosted-odds hits as the presenters and the home block hold them.
class BoostedOddsTrackingUseCaseProtocol : public BoostedOddsTrackingRepositoryProtocol {
public:
    // A tap on the regulator notice under the list.
    virtual void trackArjelTap() = 0;
};

// Each hit goes to the repository unchanged.
class BoostedOddsTrackingUseCase final : public BoostedOddsTrackingUseCaseProtocol {
public:
    // Without a notice repository, notice taps are not tracked.
    BoostedOddsTrackingUseCase(std::shared_ptr<BoostedOddsTrackingRepositoryProtocol> repository,
                               std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository)
        : m_repository(std::move(repository)), m_arjelTrackingRepository(std::move(arjelTrackingRepository)) {}

    void trackPage() override { m_repository->trackPage(); }
    void trackSportsFilter(const std::vector<std::string>& sports) override { m_repository->trackSportsFilter(sports); }
    void trackAddToCart(const BoostedOddsTrackingData& trackingData, BoostedOddsTrackingPage page) override {
        m_repository->trackAddToCart(trackingData, page);
    }
    void trackRemoveFromCart(const BoostedOddsTrackingData& trackingData, BoostedOddsTrackingPage page) override {
        m_repository->trackRemoveFromCart(trackingData, page);
    }
    void trackGoToHome() override { m_repository->trackGoToHome(); }
    void trackArjelTap() override {
        if (m_arjelTrackingRepository) m_arjelTrackingRepository->trackTap();
    }

private:
    std::shared_ptr<BoostedOddsTrackingRepositoryProtocol> m_repository;
    std::shared_ptr<ArjelTrackingRepositoryProtocol> m_arjelTrackingRepository;
};

}  // namespace quorva
