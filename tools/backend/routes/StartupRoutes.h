#pragma once

#include "BackendOptions.h"
#include "Routes.h"

namespace backend {

// What the app asks before its first screen, each answer switchable by flags:
//   GET /mapi/version/check/app/quorva-sport/os/ios/type/mobile   maintenance mode
//   GET /mapi/georestriction                                       access from here
//   GET /remote-config/v1/quorva-sport.json                        remote configuration
//   GET /hit.xiti                                                  web-analytics hits (kept)
//   GET /_test/hits                                                the hits kept, as JSON
void addStartupRoutes(Routes& routes, const StartupAnswers& answers);

}  // namespace backend
