#pragma once

#include "app/Feature/PointOfSaleMap/Domain/NavigationApp.h"

#include <string>

namespace quorva {

// What the map keeps of a retailer.
struct RetailerUIModel {
    std::string id;
    std::string name;
    std::string addressLine1;
    std::string navigationAddress;
    GpsCoordinates gpsCoordinates;

    // A position text read as far as it forms a number ("48,85" gives 48, "abc" 0).
    static double coordinate(const std::string& text);
    NavigationDestination destination() const { return {name, navigationAddress, gpsCoordinates}; }

    bool operator==(const RetailerUIModel&) const = default;
};

}  // namespace quorva
