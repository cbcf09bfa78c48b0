#pragma once

#include "app/Feature/PointOfSaleMap/Domain/GpsCoordinates.h"

#include <string>

namespace quorva {

// The retailer search's query around a centre: keys in alphabetical order, the flag as 1.
struct RetailerSearchQuery {
    static constexpr int kLimit = 20;
    static constexpr int kRadius = 10000;
    static constexpr const char* kType = "ps";

    static std::string text(const GpsCoordinates& centre);
};

}  // namespace quorva
