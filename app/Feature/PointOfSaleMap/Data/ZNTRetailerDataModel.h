#pragma once

#include "app/Feature/PointOfSaleMap/Domain/GpsCoordinates.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// One point of sale as the retailer search answers it. Every key is required with its exact
// JSON type: the position comes as text ("CX" the latitude, "CY" the longitude).
struct ZNTRetailerDataModel {
    std::string id;
    std::string address;
    bool paymentCenter = false;
    std::string latitude;
    std::string longitude;
    std::string name;
    std::string close;
    std::string closingHourMorning;
    std::string closingHourNight;
    std::string openingHourMorning;
    std::string openingHourNight;
    bool zarvoOffer = false;
    bool zarvoLiveOffer = false;
    bool sportBorneOffer = false;
    bool onlineBettingOffer = false;
    bool quorvaSportOffer = false;
    bool tirageOffer = false;

    // The position, when both texts are finite decimal degrees in range.
    std::optional<GpsCoordinates> coordinates() const;

    bool operator==(const ZNTRetailerDataModel&) const = default;

    // The answer's body: a JSON array of retailers, in the server's order. None when the body is
    // empty, larger than `kMaximumBodySize`, not an array, or when one object misses a key or has
    // it with another type: no partial list. `error` then says what was wrong, and where.
    static constexpr std::size_t kMaximumBodySize = 4 * 1024 * 1024;
    // Retailers are flat objects in one array; keys nobody reads may nest a little.
    static constexpr std::size_t kMaximumDepth = 8;
    static std::optional<std::vector<ZNTRetailerDataModel>> decodeList(std::string_view body, std::string* error = nullptr);
};

}  // namespace quorva
