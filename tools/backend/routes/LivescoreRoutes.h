#pragma once

#include "Routes.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace backend {

// The live-score realtime database: a JSON tree under "/livescore/", read whole
// ("<path>.json"), streamed as server-sent events (Accept: text/event-stream: one "put" of the
// node, then a "put" per change below it, "keep-alive" while nothing changes) and written with
// PUT, PATCH and DELETE. "/_test/livescore/answer?answer=ok|denied" makes reads refused (401)
// and ends the open streams with a "cancel" event.
struct LivescoreRoutes {
    // Ends every open stream, for the server to call before it stops.
    std::function<void()> stopStreams;
    // One node of the tree, null when absent; for the other routes that show live scores.
    std::function<nlohmann::json(const std::vector<std::string>& path)> read;
};
LivescoreRoutes addLivescoreRoutes(Routes& routes);

}  // namespace backend
