#pragma once

#include "BackendClock.h"
#include "BackendOptions.h"
#include "Routes.h"

#include <nlohmann/json.hpp>

#include <string>

namespace backend {

// The top events the large home-screen widget shows:
//   GET /service-sport-zentrova-bff/v1/top-events
//       {"events": [{"id", "sport", "competition", "name", "start"}]}: the five soonest upcoming
//       events of the generated offer (same seed, profile and hour as the database routes);
//       "start" in seconds since 1970
// Test endpoints:
//   any /_test/top-events/answer?answer=ok|500|malformed
//   GET /_test/top-events/requests   {"requests": how many top-events requests were served}
// The remote-configuration entry that points the widgets here.
nlohmann::json topEventsRemoteConfigEntries(const std::string& base);

void addTopEventsRoutes(Routes& routes, const BackendClock& clock, const DatabaseOptions& options);

}  // namespace backend
