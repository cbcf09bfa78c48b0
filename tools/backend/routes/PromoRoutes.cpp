/*
 * Builds the promotion feeds as JSON for each request and lets test endpoints steer and inspect
 * them. One PromoService, shared by the handlers through a shared_ptr, holds the newest id, the
 * planned failures and the request log, all guarded by its mutex. A request for the promotions or
 * the pages is logged first, may then use up one planned failure, and otherwise reaches
 * promotions() or pages(). Those assemble entries from the request, the current TLS port and, for
 * pages, the universe at the clock's time. Picture links lead back to the image route registered
 * here, so entry ids must fit its name pattern.
 */
#include "routes/PromoRoutes.h"

#include "routes/HourlyUniverse.h"
#include "routes/PngImage.h"
#include "routes/WebPageRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace backend {

namespace {

// Compared exactly with the request's "preview" parameter; the entry it unlocks carries a
// different id, "promo-avant-premiere".
constexpr const char* kPreviewId = "avant-premiere";
constexpr int kImageWidth = 358;
constexpr int kImageHeight = 180;

// State that outlives a single request. The server runs handlers on several threads, so a handler
// must hold the mutex while it reads or writes a field.
struct PromoService {
    std::mutex mutex;
    std::string lastId = "promo-bienvenue";
    // Page requests still to fail. A request that fails takes one off, so 2 means two failures and
    // then normal answers.
    int pageFailures = 0;
    // Either "500" or "malformed"; read only while pageFailures is above zero.
    std::string pageFailure = "500";
    int promotionFailures = 0;
    nlohmann::json promotionRequests = nlohmann::json::array();
    int lastNewRequests = 0;
    nlohmann::json pageRequests = nlohmann::json::array();
    // Used by both the page feed and its test view, so the two draw their events from the same
    // source.
    HourlyUniverse universe;
};

// "2026-12-14T10:30:00.000+0100": the feeds' pattern, in Paris winter time.
std::string feedDate(std::int64_t epochSeconds) {
    // The hour is added by hand and gmtime_r then splits the shifted value, so the result does not
    // depend on the machine's time zone. The offset in the pattern is literal text and must match
    // the 3600: epoch 0 gives "1970-01-01T01:00:00.000+0100".
    const std::time_t local = static_cast<std::time_t>(epochSeconds + 3600);
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000+0100", &parts);
    return text;
}

// Rebuilds the query from the parsed parameters for the request log, as "channel=ios&limit=50". It
// is not the raw text of the address, and a request without parameters gives "".
std::string query(const httplib::Request& request) {
    std::string text;
    for (const auto& [key, value] : request.params) text += (text.empty() ? "" : "&") + key + "=" + value;
    return text;
}

// The pictures are served by this backend, at the address the app reached it by.
std::string imageUrl(const httplib::Request& request, const std::string& name) {
    // Taking the host from the request keeps the link valid whether the app came through a local
    // name, an address or another port.
    return "http://" + request.get_header_value("Host") + "/promos/images/" + name + ".png";
}

// The page a web-view promotion opens: this backend's own.
std::string pageUrl(const httplib::Request& request, int tlsPort, const std::string& name) {
    return operatorPageUrl(request, tlsPort, "/pages/promos/" + name);
}

// Makes one entry of the promotions feed. The id also names the picture, so it must keep to the
// lower-case letters, digits and hyphens that the image route accepts. The dates are the same for
// all entries, which leaves `active` as the sole sign that a promotion is over.
nlohmann::json promotion(const httplib::Request& request, const std::string& id, const std::string& title,
                         const nlohmann::json& category, bool active, const std::string& type, const std::string& url) {
    nlohmann::json promo{{"id", id},
                         {"title", title},
                         {"startDate", "2026-12-01T00:00:00.000+0100"},
                         {"endDate", "2027-01-31T23:59:59.000+0100"},
                         {"active", active},
                         {"linkApp", {{"type", type}, {"url", url}}},
                         {"asset", {{"path", imageUrl(request, id)}}}};
    // A null category leaves the key out altogether instead of sending a JSON null; "promo-jeu"
    // relies on this.
    if (!category.is_null()) promo["category"] = category;
    return promo;
}

// Lists the promotions in a fixed order: eight entries, or nine with the preview in front. It
// reads no shared state, so its caller needs no lock.
nlohmann::json promotions(const httplib::Request& request, bool withPreview, int tlsPort) {
    nlohmann::json list = nlohmann::json::array();
    if (withPreview) {
        list.push_back(promotion(request, "promo-avant-premiere", "Avant-première", "news", true, "webView",
                                 pageUrl(request, tlsPort, "avant-premiere")));
    }
    list.push_back(promotion(request, "promo-bienvenue", "100 € offerts", "offers", true, "webView",
                             pageUrl(request, tlsPort, "bienvenue")));
    list.push_back(promotion(request, "promo-favoris", "Vos favoris en un geste", "products", true, "deeplink",
                             "quorvasport://favorites/matchs"));
    list.push_back(promotion(request, "promo-ligue1", "Ligue 1 : la journée", "news", true, "deeplink",
                             "quorvasport://sports?sportId=100"));
    list.push_back(promotion(request, "promo-partenaire", "Notre partenaire", "partners", true, "browser",
                             "https://partenaire.quorva.example"));
    list.push_back(promotion(request, "promo-jeu", "Jouer responsable", nullptr, true, "browser",
                             "https://www.joueurs-info-service.example"));
    list.push_back(promotion(request, "promo-noel", "Calendrier de l'Avent", "offers", false, "webView",
                             pageUrl(request, tlsPort, "avent")));
    list.push_back(promotion(request, "promo-anciens", "Ancienne appli", "products", false, "webView",
                             pageUrl(request, tlsPort, "ancienne")));
    // Not shown by the app: no picture.
    nlohmann::json noAsset = promotion(request, "promo-sans-image", "Sans image", "offers", true, "webView",
                                       pageUrl(request, tlsPort, "bienvenue"));
    // promotion() always adds a picture, so the entry without one is made by taking the key out
    // afterwards.
    noAsset.erase("asset");
    list.push_back(noAsset);
    return {{"promotions", list}};
}

// Pages on the first upcoming events and on their competitions; one ended page on the first
// event too, which the app must leave out.
nlohmann::json pages(const httplib::Request& request, const SportsUniverse& universe, std::int64_t now, int tlsPort) {
    const std::int64_t day = 24 * 3600;
    nlohmann::json list = nlohmann::json::array();
    std::vector<std::int64_t> events;
    std::vector<std::int64_t> competitions;
    // Takes the first three events and, separately, the first three distinct competitions, in the
    // order of the universe. With competitions 7, 7, 9, 4 the events are the first three while the
    // competitions are 7, 9 and 4, so the scan must go on after the events are full. With nothing
    // upcoming both lists stay empty and the pages are still sent.
    for (const auto& event : universe.upcoming) {
        if (events.size() < 3) events.push_back(event.id);
        if (competitions.size() < 3 &&
            std::find(competitions.begin(), competitions.end(), event.competitionId) == competitions.end()) {
            competitions.push_back(event.competitionId);
        }
    }
    // Ended one hour before `now`, yet tied to the same events as "page-match", so only its end
    // date tells a client to leave it out.
    list.push_back({{"id", "page-terminee"},
                    {"title", "Offre terminée"},
                    {"startDate", feedDate(now - 5 * day)},
                    {"endDate", feedDate(now - 3600)},
                    {"linkApp", {{"type", "webView"}, {"url", pageUrl(request, tlsPort, "terminee")}}},
                    {"asset", {{"path", imageUrl(request, "page-terminee")}}},
                    {"eventIds", events}});
    list.push_back({{"id", "page-match"},
                    {"title", "Cote boostée du match"},
                    {"startDate", feedDate(now - day)},
                    {"endDate", feedDate(now + 7 * day)},
                    {"linkApp", {{"type", "webView"}, {"url", pageUrl(request, tlsPort, "match")}}},
                    {"asset", {{"path", imageUrl(request, "page-match")}}},
                    {"eventIds", events},
                    {"minAppVersion", "1.0"}});
    // Tied to competitions instead of events, and its end date is an explicit null, unlike the
    // missing keys used elsewhere for absent values.
    list.push_back({{"id", "page-competition"},
                    {"title", "Le championnat en fête"},
                    {"startDate", feedDate(now - day)},
                    {"endDate", nullptr},
                    {"linkApp", {{"type", "deeplink"}, {"url", "quorvasport://promos?category=offers"}}},
                    {"asset", {{"path", imageUrl(request, "page-competition")}}},
                    {"competitionIds", competitions}});
    return list;
}

}  // namespace

// Registers the feeds and their test endpoints. The handlers keep `clock` by reference, so it must
// outlive the routes, while `options` is copied. `openPagesTlsPort` must not be null; it is read
// again at each request, so a port set after registration is picked up.
void addPromoRoutes(Routes& routes, const BackendClock& clock, const DatabaseOptions& options,
                    std::shared_ptr<const std::atomic<int>> openPagesTlsPort) {
    auto service = std::make_shared<PromoService>();
    routes.get("/service-sport-zentrova-bff/v1/promotions", [service, openPagesTlsPort](const httplib::Request& request, httplib::Response& response) {
        {
            // The lock covers just the log and the failure counter; the block ends before the list
            // is built, which lets slow answers overlap. Logging comes first, so failed requests
            // show up in the log too.
            std::lock_guard lock(service->mutex);
            service->promotionRequests.push_back(query(request));
            if (service->promotionFailures > 0) {
                --service->promotionFailures;
                response.status = 500;
                response.set_content(R"({"error": "unavailable"})", "application/json");
                return;
            }
        }
        response.set_content(promotions(request, request.get_param_value("preview") == kPreviewId, *openPagesTlsPort).dump(),
                             "application/json");
    });
    routes.get("/service-sport-zentrova-bff/v1/promotions/last-new", [service](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(service->mutex);
        ++service->lastNewRequests;
        // An empty id means there is no newest promotion, and the answer is then {} without an
        // "id" key.
        const nlohmann::json body = service->lastId.empty() ? nlohmann::json::object() : nlohmann::json{{"id", service->lastId}};
        response.set_content(body.dump(), "application/json");
    });
    routes.get("/service-sport-zentrova-bff/v1/page-promotions",
               [service, &clock, options, openPagesTlsPort](const httplib::Request& request, httplib::Response& response) {
                   // Held to the end of the handler, unlike in the promotions route, because the
                   // universe used below is shared state.
                   std::lock_guard lock(service->mutex);
                   service->pageRequests.push_back(query(request));
                   if (service->pageFailures > 0) {
                       --service->pageFailures;
                       // The malformed form keeps the default status 200 and sends an entry with
                       // nothing but an id, so the client fails on the content and not on the
                       // status.
                       if (service->pageFailure == "malformed") {
                           response.set_content(R"([{"id": "sans-titre"}])", "application/json");
                       } else {
                           response.status = 500;
                           response.set_content(R"({"error": "unavailable"})", "application/json");
                       }
                       return;
                   }
                   // Read once, so the choice of events and the page dates rest on the same
                   // instant.
                   const std::int64_t now = clock.epochSeconds();
                   response.set_content(pages(request, service->universe.at(now, options), now, *openPagesTlsPort).dump(),
                                        "application/json");
               });
    routes.get(R"(/promos/images/([a-z0-9-]+)\.png)", [](const httplib::Request& request, httplib::Response& response) {
        // Any name that fits the pattern gets a picture; there is no check against the known
        // promotions and pages.
        response.set_content(gradientPng(request.matches[1].str(), kImageWidth, kImageHeight), "image/png");
    });
    routes.any("/_test/promos/last", [service](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(service->mutex);
        // A missing parameter reads as "", which clears the newest id.
        service->lastId = request.get_param_value("id");
        response.set_content(nlohmann::json{{"id", service->lastId}}.dump(), "application/json");
    });
    routes.any("/_test/promos/pages/answer", [service](const httplib::Request& request, httplib::Response& response) {
        // Leaving the parameter out means "500", whereas an empty or unknown value is refused with
        // 400.
        const std::string answer = request.has_param("answer") ? request.get_param_value("answer") : "500";
        if (answer != "500" && answer != "malformed") {
            response.status = 400;
            return;
        }
        int failures = 0;
        // std::stoi throws on missing, non-numeric or overflowing text. Both parameters are
        // checked before the lock is taken, so a refused call leaves the planned failures as they
        // were.
        try {
            failures = std::stoi(request.get_param_value("failures"));
        } catch (...) {
            response.status = 400;
            return;
        }
        std::lock_guard lock(service->mutex);
        // The new count replaces what was left of the old one: 0 or a negative number cancels the
        // failures, and 250 becomes 100. The answer reports the count after this limit.
        service->pageFailures = std::clamp(failures, 0, 100);
        service->pageFailure = answer;
        response.set_content(nlohmann::json{{"failures", service->pageFailures}, {"answer", answer}}.dump(), "application/json");
    });
    // The next `failures` promotion lists answer 500.
    routes.any("/_test/promos/answer", [service](const httplib::Request& request, httplib::Response& response) {
        int failures = 0;
        try {
            failures = std::stoi(request.get_param_value("failures"));
        } catch (...) {
            response.status = 400;
            return;
        }
        std::lock_guard lock(service->mutex);
        service->promotionFailures = std::clamp(failures, 0, 100);
        response.set_content(nlohmann::json{{"failures", service->promotionFailures}}.dump(), "application/json");
    });
    // Reading the log does not empty it, so a test compares against an earlier reading or looks at
    // the last entries.
    routes.get("/_test/promos/requests", [service](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(service->mutex);
        response.set_content(nlohmann::json{{"promotions", service->promotionRequests},
                                            {"lastNew", service->lastNewRequests},
                                            {"pages", service->pageRequests}}
                                 .dump(),
                             "application/json");
    });
    routes.get("/_test/promos/pages", [service, &clock, options, openPagesTlsPort](const httplib::Request& request,
                                                                                    httplib::Response& response) {
        // Skips the log and the failure counter, so a test can look at the pages without
        // disturbing what it measures.
        std::lock_guard lock(service->mutex);
        const std::int64_t now = clock.epochSeconds();
        response.set_content(pages(request, service->universe.at(now, options), now, *openPagesTlsPort).dump(),
                             "application/json");
    });
}

}  // namespace backend
