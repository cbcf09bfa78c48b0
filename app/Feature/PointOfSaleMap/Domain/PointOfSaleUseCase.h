#pragma once

#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleRepositoryProtocol.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorva {

// The search around the map's centre, not repeated while the centre stays within 100 metres
// of the last search sent (whatever that search's answer was).
class PointOfSaleUseCase {
public:
    static constexpr double kMinimumDistanceInMeters = 100;

    // `trackDistance` hears every move from the last search's centre, in whole metres.
    PointOfSaleUseCase(std::shared_ptr<PointOfSaleRepositoryProtocol> repository, std::function<void(int)> trackDistance)
        : m_repository(std::move(repository)), m_trackDistance(std::move(trackDistance)) {}

    void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) {
        if (m_lastSuccessCoordinates) {
            const double distance = distanceInMeters(*m_lastSuccessCoordinates, centre);
            if (m_trackDistance) m_trackDistance(static_cast<int>(distance));
            if (distance < kMinimumDistanceInMeters) return onResult(RetailerResultError::notFarEnough);
        }
        m_lastSuccessCoordinates = centre;
        m_repository->getRetailers(centre, std::move(onResult));
    }

private:
    std::shared_ptr<PointOfSaleRepositoryProtocol> m_repository;
    std::function<void(int)> m_trackDistance;
    std::optional<GpsCoordinates> m_lastSuccessCoordinates;
};

}  // namespace quorva
