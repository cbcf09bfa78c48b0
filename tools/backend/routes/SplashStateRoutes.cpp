/*
 * Holds one named state that tests switch and read over HTTP. The guard and both
 * /_admin/splash-state handlers share the same SplashStateSwitch, whose mutex lets them run on
 * different threads. Here only "unreachable" changes how other requests are answered; the
 * remaining states are just stored and reported.
 */
#include "routes/SplashStateRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace backend {

const std::vector<std::string>& SplashStateSwitch::knownStates() {
    static const std::vector<std::string> states{"normal", "maintenance", "blocked", "force-update", "geo-refusal",
                                                 "unreachable"};
    return states;
}

bool SplashStateSwitch::isKnown(const std::string& state) {
    const auto& states = knownStates();
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Returns a copy made under the lock, so the caller's text cannot change when another thread
// switches the state.
std::string SplashStateSwitch::state() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}

// An unknown name returns false and leaves the current state in place.
bool SplashStateSwitch::setState(const std::string& state) {
    if (!isKnown(state)) return false;
    std::lock_guard lock(m_mutex);
    m_state = state;
    return true;
}

namespace {

// The test controls stay reachable, so a test can switch the state back.
bool isControl(const std::string& path) { return path.rfind("/_admin/", 0) == 0 || path.rfind("/_test/", 0) == 0; }

}  // namespace

void addSplashStateRoutes(Routes& routes, std::shared_ptr<SplashStateSwitch> splashState) {
    routes.guard([splashState](const httplib::Request& request, httplib::Response& response) {
        // While "unreachable" is set, a service path gets 503 and true is returned; control paths
        // and other states give false with the response untouched.
        if (isControl(request.path) || splashState->state() != "unreachable") return false;
        response.status = 503;
        response.set_content(R"({"error":"unavailable"})", "application/json");
        return true;
    });
    routes.post("/_admin/splash-state", [splashState](const httplib::Request& request, httplib::Response& response) {
        // A missing parameter reads as "", which is not a known state and so gets the 400.
        const std::string state = request.get_param_value("state");
        if (!splashState->setState(state)) {
            response.status = 400;
            response.set_content(nlohmann::json{{"error", "unknown splash state"}, {"state", state}}.dump(),
                                 "application/json");
            return;
        }
        response.set_content(nlohmann::json{{"state", state}}.dump(), "application/json");
    });
    routes.get("/_admin/splash-state", [splashState](const httplib::Request&, httplib::Response& response) {
        response.set_content(nlohmann::json{{"state", splashState->state()}}.dump(), "application/json");
    });
}

}  // namespace backend
