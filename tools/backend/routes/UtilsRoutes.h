#pragma once

#include "BackendClock.h"
#include "Routes.h"

namespace backend {

// "mapi/utils/...": the server date.
// Test endpoint:
//   POST /_test/clock/advance?seconds=N   moves the backend's clock N seconds forward (N >= 0);
//                                         answers {"timestamp"} of the new now
void addUtilsRoutes(Routes& routes, BackendClock& clock);

}  // namespace backend
