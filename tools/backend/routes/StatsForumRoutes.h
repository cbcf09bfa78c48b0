#pragma once

#include "BackendClock.h"
#include "BackendOptions.h"
#include "Routes.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace backend {

// The sports-data provider's widget loader ("/widgets/<client key>/widgetloader": draws a small
// table into the page's widget and tells the page it shows; "/_test/widgets/answer?answer=
// ok|fail" makes it fail with 503, "/_test/widgets/requests" counts its requests), the forum's headless event and member pages ("/forum/...":
// they read the `product` query, keep "veskbep-state" in localStorage and post {id:"vesk",
// userId} when a member is tapped).
// The loader's scoreboard ("/widgets/<client key>/scoreboard/m<stat id>.json") shows the live
// score that `livescore` reads for the match's event; "/widgets/<client key>/match/m<stat id>.json"
// names the match's teams ({"home", "away", "competition"}; {} for a match the offer does not
// know), from the generated offer (same seed, profile and hour as the database routes).
using LivescoreReader = std::function<nlohmann::json(const std::vector<std::string>& path)>;
void addStatsForumRoutes(Routes& routes, LivescoreReader livescore, const BackendClock& clock, const DatabaseOptions& options);

// The remote-configuration entries that point the app's widgets and forum at this server
// (`base` is "http://host:port/").
nlohmann::json statsForumRemoteConfigEntries(const std::string& base);

}  // namespace backend
