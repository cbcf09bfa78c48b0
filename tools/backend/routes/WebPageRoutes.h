#pragma once

#include "Routes.h"

#include <string>

namespace backend {

// "pages/...": small operator pages shown in the app's web screens (forum, privacy charter,
// partners, winnings transfer, information, and "pages/promos/<name>", the pages of the
// promotions and adverts); the "bridge" page talks to the app through its script message
// handlers.
void addWebPageRoutes(Routes& routes);

// The address of this backend's page at `path` ("/pages/..."), as a web screen of the app opens
// it, over https only: on the TLS listener when it serves its pages to any browser
// (`openPagesTlsPort` above 0), else on the operator's site, which this backend does not serve.
std::string operatorPageUrl(const httplib::Request& request, int openPagesTlsPort, const std::string& path);

// The pool game's help page, which the app opens only over https.
inline constexpr const char* kPoolHelpPagePath = "/pages/tuto-tombra-sports";

}  // namespace backend
