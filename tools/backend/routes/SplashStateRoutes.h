#pragma once

#include "Routes.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// What the app meets on its way through the splash, switchable while the backend runs:
//   "normal"        every start-up answer as usual
//   "maintenance"   the maintenance endpoint reports the maintenance mode
//   "blocked"       the remote configuration carries a version rule "block"
//   "force-update"  the remote configuration carries a version rule "force" for a newer version
//   "geo-refusal"   the geo-restriction is switched on and refuses access
//   "unreachable"   every endpoint but the test controls (/_admin/, /_test/) answers 503: the
//                   remote configuration, the start-up checks, the server time, the adverts and
//                   the database files
class SplashStateSwitch {
public:
    static const std::vector<std::string>& knownStates();
    static bool isKnown(const std::string& state);

    std::string state() const;
    // False for an unknown state, which changes nothing.
    bool setState(const std::string& state);

private:
    mutable std::mutex m_mutex;
    std::string m_state = "normal";
};

//   POST /_admin/splash-state?state=NAME   switches the state (400 for an unknown one)
//   GET  /_admin/splash-state              the current state, as {"state": NAME}
void addSplashStateRoutes(Routes& routes, std::shared_ptr<SplashStateSwitch> splashState);

}  // namespace backend
