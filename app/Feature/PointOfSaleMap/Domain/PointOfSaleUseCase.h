#pragma once

#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleTrackingUseCaseProtocol.h"
#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleUseCaseProtocol.h"

#include <memory>
#include <optional>

namespace quorva {

// The search around the map's centre, not repeated while the centre stays within 100 metres
// of the last search sent (whatever that search's answer was).
class PointOfSaleUseCase final : public PointOfSaleUseCaseProtocol {
public:
    static constexpr double kMinimumDistanceInMeters = 100;

    // `pointOfSaleAnalytics` hears every move from the last search's centre, in whole metres.
    PointOfSaleUseCase(std::shared_ptr<PointOfSaleRepositoryProtocol> repository,
                       std::shared_ptr<PointOfSaleTrackingUseCaseProtocol> pointOfSaleAnalytics)
        : m_repository(std::move(repository)), m_analytics(std::move(pointOfSaleAnalytics)) {}

    void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) override {
        if (m_lastSuccessCoordinates) {
            const double distance = distanceInMeters(*m_lastSuccessCoordinates, centre);
            if (m_analytics) m_analytics->trackDistance(static_cast<int>(distance));
            if (distance < kMinimumDistanceInMeters) return onResult(RetailerResultError::notFarEnough);
        }
        m_lastSuccessCoordinates = centre;
        m_repository->getRetailers(centre, std::move(onResult));
    }

    void getUserLocation(std::function<void(UserLocationResult)> onResult) override {
        m_repository->getUserLocation(std::move(onResult));
    }

private:
    std::shared_ptr<PointOfSaleRepositoryProtocol> m_repository;
    std::shared_ptr<PointOfSaleTrackingUseCaseProtocol> m_analytics;
    std::optional<GpsCoordinates> m_lastSuccessCoordinates;
};

}  // namespace quorva
