#pragma once

#include "app/Feature/PointOfSaleMap/Data/ZNTRetailerDataModel.h"
#include "app/Feature/PointOfSaleMap/Domain/RetailerResultError.h"

#include <functional>
#include <variant>
#include <vector>

namespace quorva {

using RetailerResult = std::variant<std::vector<ZNTRetailerDataModel>, RetailerResultError>;

// The retailer search; completes once, on the main thread.
class PointOfSaleRepositoryProtocol {
public:
    virtual ~PointOfSaleRepositoryProtocol() = default;
    virtual void getRetailers(const GpsCoordinates& centre, std::function<void(RetailerResult)> onResult) = 0;
};

}  // namespace quorva
