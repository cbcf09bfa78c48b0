/*
 * Joins the fixed search settings and a centre into the query, latitude as "x" and longitude as
 * "y".
 */
#include "app/Feature/PointOfSaleMap/Domain/RetailerSearchQuery.h"

namespace quorva {

std::string RetailerSearchQuery::text(const GpsCoordinates& centre) {
    return "d=1&limit=" + std::to_string(kLimit) + "&r=" + std::to_string(kRadius) + "&t=" + kType +
           "&x=" + shortestDecimalText(centre.latitude) + "&y=" + shortestDecimalText(centre.longitude);
}

}  // namespace quorva
