#pragma once

#include "BackendClock.h"
#include "Routes.h"

namespace backend {

// "mapi/utils/...": the server date.
void addUtilsRoutes(Routes& routes, const BackendClock& clock);

}  // namespace backend
