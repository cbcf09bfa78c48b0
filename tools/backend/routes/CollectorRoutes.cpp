/*
 * Keeps each tracking hit in memory so that tests can list and clear them. One handler records
 * both GET and POST, and the routes share a single log through a shared pointer, taking its mutex
 * for each read or write. Hits stay in arrival order until a delete clears them.
 */
#include "routes/CollectorRoutes.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <vector>

namespace backend {

namespace {

struct HitLog {
    std::mutex mutex;
    std::vector<nlohmann::json> hits;
};

}  // namespace

void addCollectorRoutes(Routes& routes) {
    auto log = std::make_shared<HitLog>();
    const Routes::Handler collect = [log](const httplib::Request& request, httplib::Response& response) {
        // Cut from the raw target, so the query keeps its percent-encoding:
        // /collect/atinternet?p=a%20b is logged with p=a%20b.
        const auto mark = request.target.find('?');
        nlohmann::json hit{{"vendor", request.matches.size() > 1 ? request.matches[1].str() : std::string()},
                           {"method", request.method},
                           {"path", request.path},
                           {"query", mark == std::string::npos ? std::string() : request.target.substr(mark + 1)},
                           {"body", request.body}};
        {
            std::lock_guard lock(log->mutex);
            log->hits.push_back(std::move(hit));
        }
        response.status = 204;
    };
    routes.get(R"(/collect/([A-Za-z0-9_-]+)(/.*)?)", collect);
    routes.post(R"(/collect/([A-Za-z0-9_-]+)(/.*)?)", collect);

    routes.get("/_test/collector", [log](const httplib::Request& request, httplib::Response& response) {
        // A missing vendor and an empty one mean the same: no filter.
        const std::string vendor = request.has_param("vendor") ? request.get_param_value("vendor") : std::string();
        nlohmann::json answer = nlohmann::json::array();
        std::lock_guard lock(log->mutex);
        for (const auto& hit : log->hits) {
            if (vendor.empty() || hit["vendor"] == vendor) answer.push_back(hit);
        }
        response.set_content(answer.dump(), "application/json");
    });
    routes.remove("/_test/collector", [log](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(log->mutex);
        log->hits.clear();
        response.status = 204;
    });
}

}  // namespace backend
