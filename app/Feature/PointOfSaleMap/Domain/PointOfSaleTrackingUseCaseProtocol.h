#pragma once

namespace quorva {

// The map's page view, the taps towards a shop and how far the map moved between searches.
class PointOfSaleTrackingUseCaseProtocol {
public:
    virtual ~PointOfSaleTrackingUseCaseProtocol() = default;
    virtual void trackPage() = 0;
    virtual void trackNavigateToRetailer() = 0;
    virtual void trackDistance(int meters) = 0;
};

}  // namespace quorva
