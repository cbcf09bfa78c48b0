/*
 * Serves the advert feed, its pictures, and two test routes that choose the feed's answer and list
 * the requests it received. A feed request is logged first, then answered from the clock's current
 * instant and the universe for that instant, so nearly all dates move along with the clock. The
 * feed and test handlers share one AdvertService under its mutex, while the picture handler needs
 * no shared state.
 */
#include "routes/AdvertRoutes.h"

#include "routes/HourlyUniverse.h"
#include "routes/PngImage.h"
#include "routes/WebPageRoutes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace backend {

namespace {

// The value of the "preview" parameter that adds the advert still to start; any other value, or
// none, leaves it out.
constexpr const char* kPreviewId = "avant-premiere";

// State shared by the handlers, which hold the mutex whenever they touch the other members.
struct AdvertService {
    std::mutex mutex;
    // One of "ok", "bad-advert" or "500"; the test route refuses anything else.
    std::string answer = "ok";
    // One query string per feed request, in order of arrival. Starting as an array makes an empty
    // log print as [] and not null.
    nlohmann::json requests = nlohmann::json::array();
    // The offer the adverts point into, built once per hour of the clock.
    HourlyUniverse universe;
};

// "2026-12-14T10:30:00.000+0100": the feed's pattern, written in Paris winter time.
std::string feedDate(std::int64_t epochSeconds) {
    // Shifting by an hour and then formatting as UTC gives the wall clock that matches the fixed
    // +0100: 0 becomes "1970-01-01T01:00:00.000+0100". In summer the text still names the right
    // instant, though not the hour shown on Paris clocks.
    const std::time_t local = static_cast<std::time_t>(epochSeconds + 3600);
    std::tm parts{};
    gmtime_r(&local, &parts);
    // The text takes 28 characters plus its terminator.
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000+0100", &parts);
    return text;
}

// The home carousel draws an advert's picture in the band between its title and its offer: on a
// phone-wide window about 358 by 92 points; served at twice that, for sharp screens.
constexpr int kImageWidth = 716;
constexpr int kImageHeight = 184;

// The pictures are served by this backend, at the address the app reached it by.
nlohmann::json asset(const std::string& host, const std::string& name) {
    // The name becomes part of the picture's address, so it must keep to the lowercase letters,
    // digits and hyphens that the image route accepts.
    return {{"id", name},
            {"path", "http://" + host + "/adverts/images/" + name + ".png"},
            {"meta", {{"width", kImageWidth}, {"height", kImageHeight}}},
            {"alt", "Visuel " + name}};
}

// The first home market with a playable outcome, else the first upcoming one.
std::optional<std::pair<const UniverseMarket*, const UniverseOutcome*>> playableOutcome(const SportsUniverse& universe) {
    // The pointers lead into the universe passed in and are valid only as long as it is.
    std::optional<std::pair<const UniverseMarket*, const UniverseOutcome*>> fallback;
    for (const auto& event : universe.upcoming) {
        for (const auto& market : event.markets) {
            for (const auto& outcome : market.outcomes) {
                // Only status 2 counts as playable.
                if (outcome.status != 2) continue;
                const bool isHome = std::find(universe.homeMarketIds.begin(), universe.homeMarketIds.end(), market.id) !=
                                    universe.homeMarketIds.end();
                if (isHome) return std::pair{&market, &outcome};
                // Kept from the first playable outcome only; the search goes on, since a home
                // market further down still wins.
                if (!fallback) fallback = std::pair{&market, &outcome};
            }
        }
    }
    return fallback;
}

// Builds the adverts in a fixed order, with dates set around now so that each one is upcoming,
// running or ended whatever the hour. The adverts drawn from the universe are left out when it has
// nothing to offer.
nlohmann::json feed(const httplib::Request& request, const SportsUniverse& universe, std::int64_t now, bool withPreview,
                    bool withBadAdvert, const std::string& browserUrl, int tlsPort) {
    const std::string host = request.get_header_value("Host");
    const auto day = std::int64_t{24 * 3600};
    nlohmann::json adverts = nlohmann::json::array();
    if (withPreview) {
        // Starts a day after now, so a reader that honours start dates must not treat it as
        // running yet.
        adverts.push_back({{"id", "adv-preview"},
                           {"title", "Avant-première : la nouvelle appli"},
                           {"startDate", feedDate(now + day)},
                           {"endDate", feedDate(now + 30 * day)},
                           {"asset", asset(host, "preview")},
                           {"offer", {{"type", "text"}, {"content", "Voir"}, {"target", "webView"},
                                      {"url", operatorPageUrl(request, tlsPort, "/pages/promos/nouveautes")}}}});
    }
    if (const auto outcome = playableOutcome(universe)) {
        const auto& [market, button] = *outcome;
        // Market, position and price come from the same outcome, so they agree with each other.
        adverts.push_back({{"id", "adv-cote"},
                           {"title", "Le choc du week-end"},
                           {"startDate", feedDate(now - day)},
                           {"endDate", feedDate(now + 7 * day)},
                           {"asset", asset(host, "cote")},
                           {"offer", {{"type", "cote"}, {"marketId", market->id}, {"outcomePos", button->position},
                                      {"price", button->odds}}}});
    }
    if (!universe.boostedOdds.empty()) {
        const auto& boost = universe.boostedOdds.front();
        // Ends with the boost or after a week, whichever is sooner: a boost with two days left
        // gives two days, one with ten days left gives seven.
        adverts.push_back({{"id", "adv-boost"},
                           {"title", "Cote boostée du jour"},
                           {"startDate", feedDate(now - day)},
                           {"endDate", feedDate(std::min(boost.endEpochSeconds, now + 7 * day))},
                           {"asset", asset(host, "boost")},
                           {"offer", {{"type", "coteboostee"}, {"boostedOddsOfferId", boost.id},
                                      {"beforePrice", boost.oddsBefore}, {"newPrice", boost.oddsAfter}}}});
    }
    // From here on nothing depends on the universe, so the feed is never empty.
    adverts.push_back({{"id", "adv-web"},
                       {"title", "Tous nos paris sportifs"},
                       {"startDate", feedDate(now - 2 * day)},
                       {"endDate", feedDate(now + 14 * day)},
                       {"asset", asset(host, "web")},
                       {"offer", {{"type", "text"}, {"content", "Je découvre"}, {"target", "webView"},
                                  {"url", operatorPageUrl(request, tlsPort, "/pages/promos/paris-sportifs")}}}});
    // No end date: it never expires.
    adverts.push_back({{"id", "adv-browser"},
                       {"title", "Jouer responsable"},
                       {"startDate", feedDate(now - 10 * day)},
                       {"endDate", nullptr},
                       {"asset", asset(host, "browser")},
                       {"offer", {{"type", "text"}, {"content", "En savoir plus"}, {"target", "browser"},
                                  {"url", browserUrl}}}});
    // Carries a key the other adverts lack, to exercise a reader's handling of unknown keys.
    adverts.push_back({{"id", "adv-deeplink"},
                       {"title", "Vos favoris en un geste"},
                       {"startDate", feedDate(now - day)},
                       {"endDate", feedDate(now + 3 * day)},
                       {"asset", asset(host, "deeplink")},
                       {"offer", {{"type", "text"}, {"content", "Mes favoris"}, {"target", "deeplink"},
                                  {"url", "quorvasport://favorites/matchs"}}},
                       {"campaign", "extra keys are ignored"}});
    // Ended: an hour ago, and exactly at the backend's now.
    adverts.push_back({{"id", "adv-ended"},
                       {"title", "Offre terminée"},
                       {"startDate", feedDate(now - 5 * day)},
                       {"endDate", feedDate(now - 3600)},
                       {"asset", asset(host, "ended")},
                       {"offer", {{"type", "text"}, {"content", "Trop tard"}, {"target", "browser"},
                                  {"url", "https://www.quorva.example/fin"}}}});
    // The end equals now to the second, which tells a reader that treats the end as exclusive from
    // one that includes it.
    adverts.push_back({{"id", "adv-ended-now"},
                       {"title", "Offre qui se termine"},
                       {"startDate", feedDate(now - 5 * day)},
                       {"endDate", feedDate(now)},
                       {"asset", asset(host, "ended")},
                       {"offer", {{"type", "text"}, {"content", "Trop tard"}, {"target", "browser"},
                                  {"url", "https://www.quorva.example/fin"}}}});
    // Added last, so the adverts before it are the same as in the "ok" answer. It also lacks an
    // end date and a picture, and its offer has only a type.
    if (withBadAdvert) {
        // One advert breaks the format: a start date without milliseconds.
        adverts.push_back({{"id", "adv-bad"},
                           {"title", "Mauvaise date"},
                           {"startDate", "2024-03-01T18:30:00Z"},
                           {"offer", {{"type", "text"}}}});
    }
    return adverts;
}

}  // namespace

// The handlers share ownership of the service and keep their own copies of the options and browser
// address. The clock is held by reference, so it must outlive the routes. The TLS port is read at
// each request, so a value stored after registration is still picked up.
void addAdvertRoutes(Routes& routes, const BackendClock& clock, const DatabaseOptions& options,
                     const std::string& browserUrl, std::shared_ptr<const std::atomic<int>> openPagesTlsPort) {
    auto service = std::make_shared<AdvertService>();
    routes.get("/service-sport-zentrova-bff/v1/adverts",
               [service, &clock, options, browserUrl, openPagesTlsPort](const httplib::Request& request, httplib::Response& response) {
                   // Held for the whole answer, because the log, the chosen answer and the
                   // universe are all used below; feed requests are therefore built one at a time.
                   std::lock_guard lock(service->mutex);
                   std::string query;
                   // Rebuilt from the parsed parameters without escaping them again: a=1 and b=2
                   // give "a=1&b=2", and no parameters give an empty string.
                   for (const auto& [key, value] : request.params) {
                       query += (query.empty() ? "" : "&") + key + "=" + value;
                   }
                   // Logged before the answer is chosen, so requests that get a 500 are listed
                   // too.
                   service->requests.push_back(query);
                   if (service->answer == "500") {
                       response.status = 500;
                       response.set_content(R"({"error": "unavailable"})", "application/json");
                       return;
                   }
                   // Read once, so the universe and the dates agree even if the hour turns during
                   // the request.
                   const std::int64_t now = clock.epochSeconds();
                   const bool withPreview = request.get_param_value("preview") == kPreviewId;
                   response.set_content(
                       feed(request, service->universe.at(now, options), now, withPreview, service->answer == "bad-advert",
                            browserUrl, *openPagesTlsPort)
                           .dump(),
                       "application/json");
               });
    // The captured group is the name without its extension. Any name of this form gets a picture,
    // whether or not the feed mentions it.
    routes.get(R"(/adverts/images/([a-z0-9-]+)\.png)", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(gradientPng(request.matches[1].str(), kImageWidth, kImageHeight), "image/png");
    });
    routes.any("/_test/adverts/answer", [service](const httplib::Request& request, httplib::Response& response) {
        // A missing parameter reads as an empty string, which gets a 400 and leaves the current
        // answer in place.
        const std::string answer = request.get_param_value("answer");
        if (answer != "ok" && answer != "bad-advert" && answer != "500") {
            response.status = 400;
            return;
        }
        std::lock_guard lock(service->mutex);
        service->answer = answer;
        // The answer can be pasted into the JSON unescaped because only the three fixed words get
        // this far.
        response.set_content(R"({"answer": ")" + answer + "\"}", "application/json");
    });
    routes.get("/_test/adverts/requests", [service](const httplib::Request&, httplib::Response& response) {
        // Keeps a feed request from adding to the log while it is being copied out.
        std::lock_guard lock(service->mutex);
        response.set_content(nlohmann::json{{"requests", service->requests}}.dump(), "application/json");
    });
}

}  // namespace backend
