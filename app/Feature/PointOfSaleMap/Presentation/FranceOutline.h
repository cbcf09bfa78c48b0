#pragma once

#include "app/Feature/PointOfSaleMap/Domain/GpsCoordinates.h"

#include <vector>

namespace quorva {

// The coast and borders of mainland France and Corsica, simplified by hand to a few dozen
// points each from public-domain geography; enough to find one's way without map tiles.
const std::vector<std::vector<GpsCoordinates>>& franceOutline();

}  // namespace quorva
