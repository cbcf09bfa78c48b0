#pragma once

#include "Routes.h"

#include <string>

namespace backend {

// "vivuduzov/retailers": the points of sale around a position, nearest first. `answer` switches
// the answer to one of its failure forms: "ok", "500", "no-content" (204, no body),
// "number-coordinates" (CX and CY as JSON numbers), "empty" (an empty array).
void addRetailerRoutes(Routes& routes, const std::string& answer);

}  // namespace backend
