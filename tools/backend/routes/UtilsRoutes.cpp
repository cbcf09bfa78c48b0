#include "routes/UtilsRoutes.h"

#include <nlohmann/json.hpp>

namespace backend {

void addUtilsRoutes(Routes& routes, const BackendClock& clock) {
    routes.get("/mapi/utils/date", [&clock](const httplib::Request&, httplib::Response& response) {
        const nlohmann::json body{{"timestamp", clock.epochSeconds()}};
        response.set_content(body.dump(), "application/json");
    });
}

}  // namespace backend
