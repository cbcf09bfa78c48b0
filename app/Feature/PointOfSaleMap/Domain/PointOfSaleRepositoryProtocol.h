/*
 * Sets the contract for asking for retailers and for the player's position, with each answer
 * handed to a callback as a variant of the value or the reason there is none.
 */
#pragma once

#include "app/Feature/PointOfSaleMap/Data/ZNTRetailerDataModel.h"
#include "app/Feature/PointOfSaleMap/Domain/RetailerResultError.h"
#include "app/Feature/PointOfSaleMap/Domain/UserLocationError.h"

#include <functional>
#include <variant>
#include <vector>

namespace quorva {

using RetailerResult = std::variant<std::vector<ZNTRetailerDataModel>, RetailerResultError>;
using UserLocationResult = std::variant<GpsCoordinates, UserLocationError>;

// The retailer search and the player's position; each completes on the main thread.
class PointOfSaleRepositoryProtocol {
public:
    virtual ~PointOfSaleRepositoryProtocol() = default;
    // An empty list is still a list, so "no shop here" stays distinct from a failed search.
    virtual void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) = 0;
    virtual void getUserLocation(std::function<void(UserLocationResult)> onResult) = 0;
};

}  // namespace quorva
