/*
 * Answers the app's start-up requests from flags given when the routes are added, bent at each
 * request by a splash state that can change while the server runs. The start-up handlers take an
 * adjusted copy of the flags from current(), build their ordinary body, and let answer() choose
 * between that body and a simulated failure. The remote configuration is built in layers: built-in
 * entries, addresses on this server, then command-line entries, while a configured file can
 * replace the whole document. Two further routes record analytics hits and hand them back through
 * one list guarded by a mutex.
 */
#include "routes/StartupRoutes.h"

#include "routes/StatsForumRoutes.h"
#include "routes/TopEventsRoutes.h"
#include "routes/WebPageRoutes.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace backend {

namespace {

// Answers one start-up endpoint as its flag says; `normal` gives the body of "ok" and of
// the answers specific to the endpoint.
void answer(const std::string& mode, int slowMilliseconds, const nlohmann::json& normal, httplib::Response& response) {
    // A mode with no branch here, such as "maintenance" or "blocked-silent", falls through to the
    // normal body, so handlers can pass their own modes straight in.
    if (mode == "503") {
        response.status = 503;
        response.set_content(R"({"error":"unavailable"})", "application/json");
        return;
    }
    if (mode == "500") {
        response.status = 500;
        response.set_content(R"({"error":"internal"})", "application/json");
        return;
    }
    // No error status is set, so the client gets past its HTTP check and meets the failure while
    // parsing.
    if (mode == "malformed") {
        response.set_content("{\"mode\": 42, \"access\": true, <html>", "application/json");
        return;
    }
    // The wait holds the thread that serves this request; the body sent afterwards is the same as
    // for "ok".
    if (mode == "slow") std::this_thread::sleep_for(std::chrono::milliseconds(slowMilliseconds));
    response.set_content(normal.dump(), "application/json");
}

// A version rule that applies to every system and every running version.
std::string versionRule(const std::string& action) {
    nlohmann::json rule{{"action", action},
                        {"minOs", "1.0"},
                        {"title", "Mise à jour"},
                        {"message", action == "block" ? "Cette version de Quorva Sport n'est plus disponible."
                                                      : "Une nouvelle version de Quorva Sport est disponible."},
                        {"buttonLabel", "Mettre à jour"},
                        {"url", "https://store.quorva.test/app/quorva-sport"}};
    // Only a "force" rule names a version, one far above ordinary version numbers; a "block" rule
    // goes out without the field.
    if (action == "force") rule["appVersion"] = "999.0.0";
    // The array is returned as text because the entry it replaces is a string too ("[]" by
    // default).
    return nlohmann::json::array({rule}).dump();
}

// Numbers, booleans and lists are all held as strings, so whatever overrides an entry should be
// text as well.
nlohmann::json builtInRemoteConfig(const std::string& splashState) {
    nlohmann::json body{{"entries",
                         {{"splash_refreshSessionMinutes", "20"},
                          {"sqlite_offerRefreshMinutes", "5"},
                          {"sqlite_resRefreshMinutes", "10"},
                          {"isGeorestrictionEnabled", "false"},
                          {"adverts_isEnabled", "true"},
                          {"menu_isDebugEnabled", "true"},
                          {"splash_checkversion", "[]"},
                          {"splash_partnerLogos", "[]"},
                          // The lowest supported system release: Debian 12 and its peers.
                          {"minOsVersion", "12"}}}};
    // The state is a single name, so at most one of these defaults is replaced; "normal" and
    // "maintenance" leave them all alone.
    if (splashState == "blocked") body["entries"]["splash_checkversion"] = versionRule("block");
    if (splashState == "force-update") body["entries"]["splash_checkversion"] = versionRule("force");
    if (splashState == "geo-refusal") body["entries"]["isGeorestrictionEnabled"] = "true";
    return body;
}

// The answers as the current splash state bends them.
StartupAnswers current(const StartupAnswers& answers) {
    // Works on a copy, so the flags come back as they were once the state returns to "normal". The
    // splashState pointer must be set, as it is used without a test.
    StartupAnswers now = answers;
    const std::string state = answers.splashState->state();
    // The state wins over the flag: with the flag at "503" and the state at "maintenance", the
    // endpoint sends the maintenance body and not the error.
    if (state == "maintenance") now.maintenance = "maintenance";
    if (state == "geo-refusal") now.geoRestriction = "blocked";
    return now;
}

}  // namespace

void addStartupRoutes(Routes& routes, const StartupAnswers& answers) {
    // Each handler keeps its own copy of the flags, since it outlives this call; the copies still
    // point to the same splash state, so a switch reaches them all.
    routes.get("/mapi/version/check/app/quorva-sport/os/ios/type/mobile",
               [base = answers](const httplib::Request&, httplib::Response& response) {
                   const StartupAnswers answers = current(base);
                   const bool inMaintenance = answers.maintenance == "maintenance";
                   const nlohmann::json body =
                       inMaintenance ? nlohmann::json{{"mode", "maintenance"},
                                                      {"message", "Quorva Sport est en maintenance, revenez vite !"}}
                                     : nlohmann::json{{"mode", "production"}, {"message", nullptr}};
                   answer(answers.maintenance, answers.slowAnswerMilliseconds, body, response);
               });
    routes.get("/mapi/georestriction", [base = answers](const httplib::Request&, httplib::Response& response) {
        const StartupAnswers answers = current(base);
        // Access is the string "true" or "false", not a JSON boolean.
        nlohmann::json body{{"access", "true"}};
        if (answers.geoRestriction == "blocked") {
            body = {{"access", "false"}, {"message", "Quorva Sport n'est pas disponible depuis votre pays."}};
        } else if (answers.geoRestriction == "blocked-silent") {
            // The same refusal without a message, so the app has no text from the server to show.
            body = {{"access", "false"}};
        }
        answer(answers.geoRestriction, answers.slowAnswerMilliseconds, body, response);
    });
    routes.get("/remote-config/v1/quorva-sport.json", [base = answers](const httplib::Request& request, httplib::Response& response) {
        const StartupAnswers answers = current(base);
        nlohmann::json body = builtInRemoteConfig(answers.splashState->state());
        // The widget loader and the forum pages are this server's, at the address the app used;
        // entries given on the command line come last and win.
        const auto host = request.get_header_value("Host");
        if (!host.empty()) {
            body["entries"].update(statsForumRemoteConfigEntries("http://" + host + "/"));
            body["entries"].update(topEventsRemoteConfigEntries("http://" + host + "/"));
            // The live scores stream from this backend's own realtime tree.
            body["entries"]["livescore_databaseUrl"] = "http://" + host + "/livescore/";
        }
        // The pool game's help opens only over https: this backend's own page when it serves one.
        if (const int port = *answers.openPagesTlsPort; port > 0) {
            // Built from the loopback host and the TLS port, because the Host header carries the
            // port of the plain http address.
            body["entries"]["tombra_helpUrl"] =
                "https://" + std::string(kLoopbackHost) + ":" + std::to_string(port) + kPoolHelpPagePath;
        }
        for (const auto& [key, value] : answers.remoteConfigEntries) body["entries"][key] = value;
        if (!answers.remoteConfigFile.empty()) {
            // Opened again at each request, so an edited file is served without a restart.
            std::ifstream in(answers.remoteConfigFile, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Tested before the mode, so a file that cannot be opened gives 500 even when the flag
            // asks for another answer. An empty file does open and counts as a document.
            if (!in.is_open()) {
                response.status = 500;
                return;
            }
            // Served as written, so a test can hand over any document.
            if (answers.remoteConfig == "ok") {
                response.set_content(text, "application/json");
                return;
            }
        }
        // Reached without a file, or with one when the mode is not "ok"; "slow" therefore sends
        // the generated body, not the file's text.
        answer(answers.remoteConfig, answers.slowAnswerMilliseconds, body, response);
    });

    // The mutex and the list share one allocation owned by both handlers, so they live as long as
    // either route does.
    auto hits = std::make_shared<std::pair<std::mutex, std::vector<std::string>>>();
    routes.get("/hit.xiti", [hits](const httplib::Request& request, httplib::Response& response) {
        const auto mark = request.target.find('?');
        std::lock_guard lock(hits->first);
        // Keeps the raw query, still encoded: "/hit.xiti?s=1&p=home" is stored as "s=1&p=home". A
        // hit without a query is stored as an empty string, so the number of hits stays right.
        hits->second.push_back(mark == std::string::npos ? std::string() : request.target.substr(mark + 1));
        response.set_content("", "image/gif");
    });
    routes.get("/_test/hits", [hits](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(hits->first);
        // Reading does not empty the list, so a test sees the hits since start-up in order of
        // arrival.
        response.set_content(nlohmann::json(hits->second).dump(), "application/json");
    });
}

}  // namespace backend
