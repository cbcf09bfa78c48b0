/*
 * Forwards the map's two questions, the retailers around a point and the player's position, to one
 * data source each. It adds no caching, queue change or error mapping, so callbacks run as the
 * sources call them.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Data/PointOfSaleNetworkDataSourceProtocol.h"
#include "app/Feature/PointOfSaleMap/Data/UserLocationDataSourceProtocol.h"

#include <memory>

namespace quorva {

// One front for the retailer search and the player's position.
class PointOfSaleRepository final : public PointOfSaleRepositoryProtocol {
public:
    // Both sources must be non-null, as the methods call through them without a check.
    PointOfSaleRepository(std::shared_ptr<PointOfSaleNetworkDataSourceProtocol> network,
                          std::shared_ptr<UserLocationDataSourceProtocol> userLocation)
        : m_network(std::move(network)), m_userLocation(std::move(userLocation)) {}

    void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) override {
        m_network->getRetailers(centre, std::move(onResult));
    }
    void getUserLocation(std::function<void(UserLocationResult)> onResult) override {
        m_userLocation->getUserLocation(std::move(onResult));
    }

private:
    std::shared_ptr<PointOfSaleNetworkDataSourceProtocol> m_network;
    std::shared_ptr<UserLocationDataSourceProtocol> m_userLocation;
};

}  // namespace quorva
