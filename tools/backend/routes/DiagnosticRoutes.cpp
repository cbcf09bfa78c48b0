#include "routes/DiagnosticRoutes.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace backend {

namespace {

std::string hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0f]);
    }
    return text;
}

}  // namespace

void addDiagnosticRoutes(Routes& routes) {
    routes.any("/_test/echo", [](const httplib::Request& request, httplib::Response& response) {
        nlohmann::json headers = nlohmann::json::array();
        for (const auto& [name, value] : request.headers) {
            if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
            headers.push_back({name, value});
        }
        const auto mark = request.target.find('?');
        const std::string query = mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
        const nlohmann::json body{
            {"method", request.method}, {"path", request.path},           {"query", query},
            {"headers", headers},       {"bodyHex", hex(request.body)}, {"remotePort", request.remote_port},
        };
        response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
    });
    routes.get(R"(/_test/status/(\d{3}))", [](const httplib::Request& request, httplib::Response& response) {
        const int status = std::stoi(request.matches[1].str());
        response.status = status;
        response.set_header("X-Quorva-Test", "status");
        // These statuses carry no body; one would be read as the start of the next answer.
        const bool bodyless = status < 200 || status == 204 || status == 304;
        if (!bodyless) response.set_content("status " + request.matches[1].str(), "text/plain");
    });
    routes.get("/_test/trickle", [](const httplib::Request& request, httplib::Response& response) {
        const int chunks = request.has_param("chunks") ? std::stoi(request.get_param_value("chunks")) : 1;
        const auto interval = std::chrono::milliseconds(
            request.has_param("intervalMs") ? std::stoi(request.get_param_value("intervalMs")) : 0);
        response.set_chunked_content_provider(
            "application/octet-stream", [chunks, interval, sent = 0](size_t, httplib::DataSink& sink) mutable {
                if (sent == chunks) {
                    sink.done();
                    return true;
                }
                if (sent > 0) std::this_thread::sleep_for(interval);
                ++sent;
                return sink.write("x", 1);
            });
    });
    routes.get("/_test/redirect", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/_test/echo");
    });
}

}  // namespace backend
