/*
 * Imitates two pool services, one that picks marks for a grid and one that estimates winnings,
 * with test routes to steer and inspect them. Each service handler first logs the request and
 * copies its answer mode under the lock, then answers without it. A mode other than "ok" gives a
 * fixed failure before the request is examined. Good answers are computed from the pool number and
 * the request alone, so repeating a request repeats the answer.
 */
#include "routes/PoolRoutes.h"

#include "generator/SportsUniverse.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace backend {

namespace {

constexpr const char* kQuickPickPattern = R"(/service-poolselection/v1/games/(\d+)/pools/(\d+)/selections/quickpick)";
constexpr const char* kEstimatePattern = R"(/service-poolstat/v1/games/(\d+)/pools/(\d+)/estimated_shares/?)";
// Quick picks are always this many marks long, whatever the pool.
constexpr int kLongestGrid = 15;
constexpr int kMaxDivisions = 4;

// State shared by the four handlers, which run on server threads; every access to the fields goes
// through the mutex.
struct PoolService {
    std::mutex mutex;
    std::string quickPickMode = "ok";
    std::string estimateMode = "ok";
    // The requests seen by each service in order of arrival, including those that were refused.
    nlohmann::json quickPicks = nlohmann::json::array();
    nlohmann::json estimates = nlohmann::json::array();
};

// The pool number of the path; 0 when it does not fit.
std::int64_t poolNumber(const std::string& digits) {
    std::int64_t value = 0;
    // A number too large for 64 bits leaves `value` untouched, so the initial 0 is what the caller
    // gets.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool isKnownMode(const std::string& mode) {
    return mode == "ok" || mode == "refused" || mode == "error" || mode == "malformed";
}

// The handlers write "return answer(...)" to send a response and leave in one statement.
void answer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// (doubles, triples) the formula asks for; none when it is not one of the service's.
std::optional<std::pair<int, int>> shape(const std::string& mode, const std::string& formula) {
    // The mode is only checked against the known names; it does not influence the shape.
    if (mode != "weighted" && mode != "gambling" && mode != "secured") return std::nullopt;
    static const std::vector<std::pair<std::string, std::pair<int, int>>> formulas{
        {"simple", {0, 0}},     {"one double", {1, 0}}, {"two doubles", {2, 0}}, {"three doubles", {3, 0}},
        {"one triple", {0, 1}}, {"one double and one triple", {1, 1}}};
    for (const auto& [name, counts] : formulas) {
        if (name == formula) return counts;
    }
    return std::nullopt;
}

// The formula's shape within the limits of the game's grid type: a type that allows fewer
// doubles or triples (none when it names no limit) gets as many as it allows, singles elsewhere.
// A game of no known type keeps the shape asked for.
std::pair<int, int> allowedShape(std::int64_t gameId, std::pair<int, int> asked) {
    // Built once, on the first quick pick, and then only read.
    static const std::vector<UniversePoolType> types = poolTypeCatalogue();
    const auto type = std::find_if(types.begin(), types.end(), [gameId](const auto& t) { return t.productId == gameId; });
    if (type == types.end()) return asked;
    // Each count is capped separately: three doubles against a limit of two become {2, 0}, and the
    // lost double becomes a single.
    return {static_cast<int>(std::min<std::int64_t>(asked.first, type->maxDouble.value_or(0))),
            static_cast<int>(std::min<std::int64_t>(asked.second, type->maxTriple.value_or(0)))};
}

// The same request gets the same marks: the pool and the match choose the labels.
nlohmann::json marks(std::int64_t poolId, int doubles, int triples) {
    static const char* singles[] = {"1", "N", "2"};
    static const char* pairs[] = {"1N", "N2", "12"};
    nlohmann::json list = nlohmann::json::array();
    for (int match = 0; match < kLongestGrid; ++match) {
        // Seven leaves remainder 1 when divided by 3, so the label moves on by one with each
        // match. Pool 10 with one double and one triple gives picks 1, 2, 0 and so "N2", "1N2",
        // "1" for the first three matches.
        const auto pick = static_cast<std::size_t>((poolId + match * 7) % 3);
        // Doubles take the first matches, triples the next ones and singles the remainder.
        if (match < doubles) {
            list.push_back(pairs[pick]);
        } else if (match < doubles + triples) {
            list.push_back("1N2");
        } else {
            list.push_back(singles[pick]);
        }
    }
    return list;
}

nlohmann::json divisions(std::int64_t poolId, std::size_t matches) {
    nlohmann::json rows = nlohmann::json::array();
    // One division per match, up to four; no matches give an empty list.
    const int count = std::min<int>(kMaxDivisions, static_cast<int>(matches));
    for (int division = 1; division <= count; ++division) {
        // At least 3, so the division below cannot be by zero. Pool 7 has the factor 7 % 5 + 1 =
        // 3: division 1 gets 9 winners and 27,777,814 cents, division 2 gets 36 winners and
        // 3,472,296 cents. Lower divisions thus have more winners and smaller amounts.
        const std::int64_t winners = (poolId % 5 + 1) * division * division * 3;
        const std::int64_t cents = 250'000'000 / (winners * division) + division * 37;
        rows.push_back({{"division", division},
                        {"single_bet_count", winners},
                        {"estimated_amounts", {{{"value", cents}, {"currency", "EUR"}, {"scale", 2}}}}});
    }
    return rows;
}

}  // namespace

void addPoolRoutes(Routes& routes) {
    auto service = std::make_shared<PoolService>();

    routes.post(kQuickPickPattern, [service](const httplib::Request& request, httplib::Response& response) {
        std::string mode;
        {
            std::lock_guard lock(service->mutex);
            // Logged before the mode is looked at, so a test can also count the requests that were
            // answered with a failure.
            service->quickPicks.push_back({{"path", request.path}, {"body", request.body}});
            mode = service->quickPickMode;
        }
        if (mode == "refused") return answer(response, 409, {{"code", "5"}});
        if (mode == "error") return answer(response, 500, {{"code", "9"}});
        // A success status whose body lacks the "marks" of a good answer.
        if (mode == "malformed") return answer(response, 200, {{"selections", nlohmann::json::array()}});
        // Small flat bodies only: nothing deep reaches the parser.
        if (request.body.size() > 4096) return answer(response, 400, {{"code", "3"}});
        // Bad JSON yields a discarded value instead of an exception; it is not an object, so it
        // ends in the 400 below.
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        // Both fields must be strings before they are read as such, since the conversion throws on
        // other types. A missing field defaults to null and fails the same test.
        const auto counts = body.is_object() && body.value("quickpick_mode", nlohmann::json()).is_string() &&
                                    body.value("formula", nlohmann::json()).is_string()
                                ? shape(body["quickpick_mode"].get<std::string>(), body["formula"].get<std::string>())
                                : std::nullopt;
        if (!counts) return answer(response, 400, {{"code", "3"}});
        // The first number of the path is the game, which sets the limits; the second is the pool,
        // which chooses the labels.
        const auto [doubles, triples] = allowedShape(poolNumber(request.matches[1].str()), *counts);
        answer(response, 200, {{"marks", marks(poolNumber(request.matches[2].str()), doubles, triples)}});
    });

    routes.get(kEstimatePattern, [service](const httplib::Request& request, httplib::Response& response) {
        std::string mode;
        {
            std::lock_guard lock(service->mutex);
            std::string query;
            // Joined from the parsed parameters, so the values are logged decoded and in the order
            // of the container, not as they were sent.
            for (const auto& [key, value] : request.params) query += (query.empty() ? "" : "&") + key + "=" + value;
            service->estimates.push_back({{"path", request.path}, {"query", query}});
            mode = service->estimateMode;
        }
        if (mode == "refused") return answer(response, 404, {{"code", "1"}});
        if (mode == "error") return answer(response, 500, {{"code", "9"}});
        // An object where a good answer is an array of divisions.
        if (mode == "malformed") return answer(response, 200, {{"division", 1}});
        if (!request.has_param("marks")) return answer(response, 400, {{"code", "2"}});
        const std::string picks = request.get_param_value("marks");
        // Matches are separated by dashes: "1-N-2" has two of them and counts as three matches.
        // Empty marks need their own case, or they would count as one.
        const auto matches = picks.empty() ? 0 : static_cast<std::size_t>(std::count(picks.begin(), picks.end(), '-')) + 1;
        answer(response, 200, divisions(poolNumber(request.matches[2].str()), matches));
    });

    routes.any("/_test/pool/answer", [service](const httplib::Request& request, httplib::Response& response) {
        const std::string which = request.get_param_value("service");
        const std::string mode = request.get_param_value("mode");
        // Both names are checked before anything is stored, so a bad request leaves the modes as
        // they were.
        if ((which != "quickpick" && which != "estimate") || !isKnownMode(mode)) {
            return answer(response, 400, {{"error", "unknown service or mode"}});
        }
        // The new mode applies to requests that take the lock after this; one that has already
        // copied its mode finishes with the old one.
        std::lock_guard lock(service->mutex);
        (which == "quickpick" ? service->quickPickMode : service->estimateMode) = mode;
        answer(response, 200, {{"service", which}, {"mode", mode}});
    });

    routes.get("/_test/pool/requests", [service](const httplib::Request&, httplib::Response& response) {
        // Held while the answer is built, so both lists come from the same moment. Reading does
        // not empty them.
        std::lock_guard lock(service->mutex);
        answer(response, 200, {{"quickpick", service->quickPicks}, {"estimate", service->estimates}});
    });
}

}  // namespace backend
