#pragma once

#include "Routes.h"

namespace backend {

// "pages/...": small operator pages shown in the app's web screens (forum, privacy charter,
// partners, winnings transfer, information); the "bridge" page talks to the app through its
// script message handlers.
void addWebPageRoutes(Routes& routes);

// The pool game's help page, which the app opens only over https.
inline constexpr const char* kPoolHelpPagePath = "/pages/tuto-tombra-sports";

}  // namespace backend
