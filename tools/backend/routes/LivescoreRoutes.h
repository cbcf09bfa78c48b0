#pragma once

#include "Routes.h"

#include <functional>

namespace backend {

// The live-score realtime database: a JSON tree under "/livescore/", read whole
// ("<path>.json"), streamed as server-sent events (Accept: text/event-stream: one "put" of the
// node, then a "put" per change below it, "keep-alive" while nothing changes) and written with
// PUT, PATCH and DELETE. "/_test/livescore/answer?answer=ok|denied" makes reads refused (401)
// and ends the open streams with a "cancel" event. Returns what ends every open stream, for
// the server to call before it stops.
std::function<void()> addLivescoreRoutes(Routes& routes);

}  // namespace backend
