#pragma once

#include "BackendClock.h"
#include "BackendOptions.h"
#include "Routes.h"

#include <atomic>
#include <memory>

namespace backend {

// The promotions, the newest promotion and the promotion pages, with their pictures:
//   GET /service-sport-zentrova-bff/v1/promotions?channel=ios&limit=50[&preview=ID]
//       {"promotions": [...]}: current and past promotions of every category (and one
//       without), links of the three kinds; with preview=avant-premiere one more, first
//   GET /service-sport-zentrova-bff/v1/promotions/last-new?channel=ios   {"id": newest id}
//   GET /service-sport-zentrova-bff/v1/page-promotions?channel=ios&appVersion=V
//       a JSON array of pages tied to upcoming events and competitions of the generated
//       offer (same seed, profile and hour as the database routes), one already ended
//   GET /promos/images/NAME.png   a picture for every promotion and page
// The web-view promotions and pages open this backend's own pages ("/pages/promos/..."), on its
// TLS listener when that serves them to any browser (`openPagesTlsPort`).
// Test endpoints:
//   any /_test/promos/last?id=ID          the newest promotion's id ("" for none)
//   any /_test/promos/pages/answer?failures=N&answer=500|malformed
//       the next N page requests fail that way (500 by default), then answer normally
//   GET /_test/promos/requests   {"promotions": [...], "lastNew": n, "pages": [...]}: the
//       query strings received, oldest first
//   GET /_test/promos/pages   the pages as served now (for the tests to pick an event)
void addPromoRoutes(Routes& routes, const BackendClock& clock, const DatabaseOptions& options,
                    std::shared_ptr<const std::atomic<int>> openPagesTlsPort);

}  // namespace backend
