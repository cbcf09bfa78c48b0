/*
 * Interface through which the repository asks for the retailers around a point, the outcome going
 * to a callback.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleRepositoryProtocol.h"

#include <functional>

namespace quorva {

class PointOfSaleNetworkDataSourceProtocol {
public:
    virtual ~PointOfSaleNetworkDataSourceProtocol() = default;
    virtual void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) = 0;
};

}  // namespace quorva
