#pragma once

#include "Routes.h"

namespace backend {

// "/_test/...": endpoints that show what reached the server, for the transport's tests.
//   any  /_test/echo          JSON of the method, path, raw query, headers, body (hex) and the
//                             client's port (equal ports mean a reused connection)
//   GET  /_test/status/<n>    answers status n with the header "X-Quorva-Test: status"
//   GET  /_test/trickle?chunks=n&intervalMs=m
//                             n one-byte chunks, m milliseconds apart
//   GET  /_test/redirect      302 to /_test/echo
void addDiagnosticRoutes(Routes& routes);

}  // namespace backend
