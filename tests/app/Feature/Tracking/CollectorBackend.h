#pragma once

#include "platform/net/CurlHttpTransport.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/PumpedQueue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// A quorva-backend whose collector keeps the hits sent to it, and the transport that sends them:
// a real one behind a counting one, so a test knows when every hit has landed.
struct CollectorBackend {
    platform::HttpResult call(platform::HttpMethod method, const std::string& path) {
        platform::HttpRequest request;
        request.url = backend.url() + path;
        request.method = method;
        std::optional<platform::HttpResult> result;
        curl->send(request, queue, [&](platform::HttpResult r) { result = std::move(r); });
        EXPECT_TRUE(queue->runUntil([&] { return result.has_value(); }));
        return std::move(*result);
    }

    // Waits for every hit sent so far, then reads what the collector kept (and forgets it).
    nlohmann::json collected() {
        EXPECT_TRUE(queue->runUntil([&] { return transport->inFlight() == 0; }));
        const auto answer = call(platform::HttpMethod::get, "/_test/collector");
        EXPECT_TRUE(answer.isSuccess());
        call(platform::HttpMethod::delete_, "/_test/collector");
        return answer.isSuccess() ? nlohmann::json::parse(answer.value().body) : nlohmann::json::array();
    }

    // The web-analytics hits' queries, in arrival order, percent-decoded.
    static std::vector<std::string> screenQueries(const nlohmann::json& hits) {
        std::vector<std::string> queries;
        for (const auto& hit : hits) {
            if (hit["vendor"] != "atinternet") continue;
            const auto query = hit["query"].get<std::string>();
            std::string decoded;
            for (std::size_t i = 0; i < query.size(); ++i) {
                if (query[i] == '%' && i + 2 < query.size()) {
                    decoded += static_cast<char>(std::stoi(query.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else {
                    decoded += query[i];
                }
            }
            queries.push_back(decoded);
        }
        return queries;
    }

    // Whether the query holds the parts in this order.
    static bool holdsInOrder(const std::string& query, const std::vector<std::string>& parts) {
        std::string::size_type from = 0;
        for (const auto& part : parts) {
            const auto at = query.find(part, from);
            if (at == std::string::npos) return false;
            from = at + part.size();
        }
        return true;
    }

    static int count(const nlohmann::json& hits, const std::string& vendor) {
        int n = 0;
        for (const auto& hit : hits) n += hit["vendor"] == vendor ? 1 : 0;
        return n;
    }

    testsupport::BackendProcess backend;
    std::shared_ptr<testsupport::PumpedQueue> queue = std::make_shared<testsupport::PumpedQueue>();
    std::shared_ptr<platform::CurlHttpTransport> curl = std::make_shared<platform::CurlHttpTransport>();
    std::shared_ptr<FakeHttpTransport> transport = [this] {
        auto counting = std::make_shared<FakeHttpTransport>();
        counting->forwardTo(curl);
        return counting;
    }();
};

}  // namespace quorva::test
