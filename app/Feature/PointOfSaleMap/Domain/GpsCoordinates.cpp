/*
 * Measures distances between two positions with the haversine formula and turns coordinates into
 * text, holding no state.
 */
#include "app/Feature/PointOfSaleMap/Domain/GpsCoordinates.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace quorva {

double distanceInMeters(const GpsCoordinates& from, const GpsCoordinates& to) {
    constexpr double kEarthRadius = 6371008.8;
    constexpr double kRadians = std::numbers::pi / 180.0;
    const double lat1 = from.latitude * kRadians;
    const double lat2 = to.latitude * kRadians;
    const double dLat = lat2 - lat1;
    const double dLon = (to.longitude - from.longitude) * kRadians;
    // The haversine term: 0 for equal points, rising to 1 for opposite ones, so equal points give
    // a distance of 0.
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadius * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

std::string shortestDecimalText(double value) {
    std::array<char, 32> buffer{};
    // Without a precision argument, to_chars writes the shortest form that round-trips, and 32
    // characters hold any double.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace quorva
