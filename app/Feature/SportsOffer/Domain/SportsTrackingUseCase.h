/*
 * Routes the tracking reports of the sports screens to two places. Page and filter reports go to
 * the tracking repository, whose interface this class also implements through its own protocol, so
 * the signatures match one to one. Outcome taps go to the offer tracking, which is optional. No
 * call keeps any state here, so the reports need no order among themselves.
 */
#pragma once

#include "app/Feature/SportsOffer/Domain/SportsTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Forwards each page and filter report unchanged to its repository, and an outcome tap of a
// sport page to the offer tracking.
class SportsTrackingUseCase final : public SportsTrackingUseCaseProtocol {
public:
    // Explicit because the default for offerTracking lets it be called with one argument, which
    // would otherwise allow an implicit conversion from the repository pointer.
    explicit SportsTrackingUseCase(std::shared_ptr<SportsTrackingRepositoryProtocol> trackingRepository,
                                   std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> offerTracking = nullptr)
        : m_trackingRepository(std::move(trackingRepository)), m_offerTracking(std::move(offerTracking)) {}

    void trackSportsPage(std::int64_t favoriteCompetitionsCount) override {
        m_trackingRepository->trackSportsPage(favoriteCompetitionsCount);
    }
    void trackSportPage(const std::string& sport, std::int64_t sportId) override {
        m_trackingRepository->trackSportPage(sport, sportId);
    }
    void trackCompetitionPage(const std::string& sport, const std::string& competition,
                              const CompetitionId& compIds) override {
        m_trackingRepository->trackCompetitionPage(sport, competition, compIds);
    }
    void trackSportMarketTypeFilter(const std::optional<std::string>& marketType, const std::string& sport,
                                    bool isPopIn) override {
        m_trackingRepository->trackSportMarketTypeFilter(marketType, sport, isPopIn);
    }
    void trackCompetitionMarketTypeFilter(const std::optional<std::string>& marketType, const std::string& sport,
                                          const std::string& competition, bool isPopIn) override {
        m_trackingRepository->trackCompetitionMarketTypeFilter(marketType, sport, competition, isPopIn);
    }
    void trackMarketTypeFilterOpening(FilterPage page) override { m_trackingRepository->trackMarketTypeFilterOpening(page); }
    // The page is fixed to pageSport, so this method suits taps on a sport page and no other.
    // Without an offer tracker the tap is dropped silently.
    void trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isAdded) override {
        if (m_offerTracking) m_offerTracking->trackOutcomeTap(eventId, marketId, pos, isAdded, OddsBettingTrackingPage::pageSport);
    }

private:
    // Used without a null check, so it must be set; the offer tracking below may be null.
    std::shared_ptr<SportsTrackingRepositoryProtocol> m_trackingRepository;
    std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> m_offerTracking;
};

}  // namespace quorva
