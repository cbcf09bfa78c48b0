/*
 * Serves the top-events answer, or in its place an HTTP 500 or a body of the wrong shape when a
 * test has chosen so. The three handlers share one TopEventsService, kept alive by the shared_ptr
 * each captures, and lock its mutex before touching it. A good answer reads the clock once and
 * uses that one moment both to get the universe and to drop events already begun, so the two
 * cannot disagree.
 */
#include "routes/TopEventsRoutes.h"

#include "routes/HourlyUniverse.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace backend {

namespace {

constexpr std::size_t kTopEventCount = 5;

struct TopEventsService {
    std::mutex mutex;
    std::string answer = "ok";
    std::int64_t requests = 0;
    HourlyUniverse universe;
};

// Linear search by id; an id that is not in the list gives an empty name, so the event is still
// listed.
template <class Item>
std::string nameOf(const std::vector<Item>& items, std::int64_t id) {
    const auto found = std::find_if(items.begin(), items.end(), [id](const Item& item) { return item.id == id; });
    return found == items.end() ? std::string() : found->name;
}

nlohmann::json topEvents(const SportsUniverse& universe, std::int64_t now) {
    std::vector<const UniverseEvent*> upcoming;
    for (const auto& event : universe.upcoming) {
        // Strictly later than now: an event starting this very second is left out.
        if (event.startEpochSeconds > now) upcoming.push_back(&event);
    }
    // Events with the same start keep the order of the offer, so the cut to five picks the same
    // ones each time.
    std::stable_sort(upcoming.begin(), upcoming.end(), [](const UniverseEvent* left, const UniverseEvent* right) {
        return left->startEpochSeconds < right->startEpochSeconds;
    });
    if (upcoming.size() > kTopEventCount) upcoming.resize(kTopEventCount);
    nlohmann::json events = nlohmann::json::array();
    for (const auto* event : upcoming) {
        events.push_back({{"id", event->id},
                          {"sport", nameOf(universe.sports, event->sportId)},
                          {"competition", nameOf(universe.competitions, event->competitionId)},
                          {"name", event->label()},
                          {"start", event->startEpochSeconds}});
    }
    return {{"events", events}};
}

}  // namespace

nlohmann::json topEventsRemoteConfigEntries(const std::string& base) {
    return {{"widgets_topEventsUrl", base + "service-sport-zentrova-bff/v1/top-events"}};
}

void addTopEventsRoutes(Routes& routes, const BackendClock& clock, const DatabaseOptions& options) {
    auto service = std::make_shared<TopEventsService>();
    // The clock is captured by reference and must outlive the routes; the options are copied.
    routes.get("/service-sport-zentrova-bff/v1/top-events",
               [service, &clock, options](const httplib::Request&, httplib::Response& response) {
                   std::lock_guard lock(service->mutex);
                   // Counted before the answer is chosen, so 500 and malformed answers count too.
                   ++service->requests;
                   if (service->answer == "500") {
                       response.status = 500;
                       response.set_content(R"({"error": "unavailable"})", "application/json");
                       return;
                   }
                   if (service->answer == "malformed") {
                       response.set_content(R"({"events": [{"id": "x"}]})", "application/json");
                       return;
                   }
                   const std::int64_t now = clock.epochSeconds();
                   response.set_content(topEvents(service->universe.at(now, options), now).dump(), "application/json");
               });
    routes.any("/_test/top-events/answer", [service](const httplib::Request& request, httplib::Response& response) {
        const std::string answer = request.get_param_value("answer");
        if (answer != "ok" && answer != "500" && answer != "malformed") {
            response.status = 400;
            return;
        }
        std::lock_guard lock(service->mutex);
        service->answer = answer;
        // Joined without escaping, which holds because answer is one of the three words checked
        // above.
        response.set_content(R"({"answer": ")" + answer + "\"}", "application/json");
    });
    routes.get("/_test/top-events/requests", [service](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(service->mutex);
        response.set_content(nlohmann::json{{"requests", service->requests}}.dump(), "application/json");
    });
}

}  // namespace backend
