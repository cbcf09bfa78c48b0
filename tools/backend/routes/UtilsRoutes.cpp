/*
 * Reads and moves the backend's clock over HTTP. Both handlers hold the same clock by reference,
 * so it must outlive the routes, and an advance shows in the next date answer.
 */
#include "routes/UtilsRoutes.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <string>

namespace backend {

namespace {

// A year at a time: far enough for any test, far from overflowing the clock.
constexpr std::int64_t kMaxAdvanceSeconds = 366LL * 24 * 3600;

}  // namespace

void addUtilsRoutes(Routes& routes, BackendClock& clock) {
    routes.get("/mapi/utils/date", [&clock](const httplib::Request&, httplib::Response& response) {
        const nlohmann::json body{{"timestamp", clock.epochSeconds()}};
        response.set_content(body.dump(), "application/json");
    });
    routes.post("/_test/clock/advance", [&clock](const httplib::Request& request, httplib::Response& response) {
        const std::string text = request.get_param_value("seconds");
        std::int64_t seconds = -1;
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The whole text must be one number: empty text, "12x" and a value too large for 64 bits
        // are refused, and "-5" parses but falls to the range check.
        if (failure != std::errc() || end != text.data() + text.size() || seconds < 0 || seconds > kMaxAdvanceSeconds) {
            response.status = 400;
            return;
        }
        clock.advance(seconds);
        response.set_content(nlohmann::json{{"timestamp", clock.epochSeconds()}}.dump(), "application/json");
    });
}

}  // namespace backend
