#pragma once

#include "Routes.h"

namespace backend {

// Every tracking hit the app sends, kept for the end-to-end tests:
//   GET|POST /collect/<vendor>[/...]   one hit of a vendor ("atinternet", "attribution"...)
//   GET /_test/collector[?vendor=<v>]  the hits kept, oldest first, as JSON objects
//                                      {vendor, method, path, query, body}
//   DELETE /_test/collector            forgets them
void addCollectorRoutes(Routes& routes);

}  // namespace backend
