#pragma once

#include "BackendClock.h"
#include "BackendOptions.h"
#include "Routes.h"

#include <atomic>
#include <memory>
#include <string>

namespace backend {

// The home carousel's adverts, pointing at real outcomes and boosted odds of the generated
// offer (same seed, profile and hour as the database routes):
//   GET /service-sport-zentrova-bff/v1/adverts?channel=ios&appVersion=V[&preview=ID]
//       200 and a JSON array: an odds advert on a home market, a call-to-action per link
//       target, a boosted-odd advert, one advert without end date, two ended adverts; with
//       preview=avant-premiere one more advert, first in the list; every advert has its
//       picture, at the size the home carousel shows it; the web-view adverts open this
//       backend's own pages (see PromoRoutes.h)
//   GET /adverts/images/NAME.png   the pictures
// Test endpoints:
//   any /_test/adverts/answer?answer=ok|bad-advert|500   "bad-advert": the same feed with one
//       advert whose start date has no milliseconds (the app must refuse the whole answer)
//   GET /_test/adverts/requests   {"requests": [query strings received, oldest first]}
void addAdvertRoutes(Routes& routes, const BackendClock& clock, const DatabaseOptions& options,
                     const std::string& browserUrl, std::shared_ptr<const std::atomic<int>> openPagesTlsPort);

}  // namespace backend
