#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One hit of the web-analytics client as it left (or would have left) the device: its
// parameters in order, and the URL it was sent to when the client has a collection URL.
struct WebAnalyticsHit {
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string url;

    // The first value of a parameter.
    std::optional<std::string> parameter(const std::string& name) const {
        for (const auto& [key, value] : parameters) {
            if (key == name) return value;
        }
        return std::nullopt;
    }
    bool operator==(const WebAnalyticsHit&) const = default;
};

}  // namespace platform
