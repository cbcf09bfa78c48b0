#pragma once

#include "tests/Support/BackendCall.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace quorva::test {

// The web-analytics hits the backend kept so far (the app sends them to its "hit.xiti"), their
// queries percent-decoded, in the order they came.
inline std::vector<std::string> collectedQueries(const std::string& backendUrl) {
    const auto answer = testsupport::backendCall(backendUrl + "/_test/hits");
    if (!answer) return {};
    const auto hits = nlohmann::json::parse(answer->body, nullptr, false);
    std::vector<std::string> queries;
    if (!hits.is_array()) return queries;
    for (const auto& hit : hits) {
        if (!hit.is_string()) continue;
        queries.push_back(QUrl::fromPercentEncoding(QByteArray::fromStdString(hit.get<std::string>())).toStdString());
    }
    return queries;
}

// Whether a hit kept from the `from`-th on holds every part.
inline bool hitHolding(const std::string& backendUrl, const std::vector<std::string>& parts, std::size_t from = 0) {
    const auto queries = collectedQueries(backendUrl);
    for (std::size_t i = from; i < queries.size(); ++i) {
        bool all = true;
        for (const auto& part : parts) all = all && queries[i].find(part) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace quorva::test
