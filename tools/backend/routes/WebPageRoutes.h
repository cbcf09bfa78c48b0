#pragma once

#include "Routes.h"

namespace backend {

// "pages/...": small operator pages shown in the app's web screens (forum, privacy charter,
// partners, winnings transfer, information); the "bridge" page talks to the app through its
// script message handlers.
void addWebPageRoutes(Routes& routes);

}  // namespace backend
