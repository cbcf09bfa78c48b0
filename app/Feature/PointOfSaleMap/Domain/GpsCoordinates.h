#pragma once

#include <string>

namespace quorva {

// A position in decimal degrees.
struct GpsCoordinates {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GpsCoordinates&) const = default;
};

// The geodesic distance in metres, on a sphere of the Earth's mean radius.
double distanceInMeters(const GpsCoordinates& from, const GpsCoordinates& to);

// The shortest decimal text that reads back as the same number ("48.8566").
std::string shortestDecimalText(double value);

}  // namespace quorva
