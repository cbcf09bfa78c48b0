/*
 * Offers the retailer search and the position lookup as an interface with callbacks.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Domain/PointOfSaleRepositoryProtocol.h"

namespace quorva {

class PointOfSaleUseCaseProtocol {
public:
    virtual ~PointOfSaleUseCaseProtocol() = default;
    // The callback may run before this returns, as with PointOfSaleUseCase's `notFarEnough`.
    virtual void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) = 0;
    virtual void getUserLocation(std::function<void(UserLocationResult)> onResult) = 0;
};

}  // namespace quorva
