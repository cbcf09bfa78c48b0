#pragma once

#include <string>

namespace quorva {

// The live-tracking page's values.
struct LiveWidgetParams {
    std::string statId;  // "m" and the match's statistics id
    std::string baseUrl;
    std::string isLmtDisplayed;         // "true" or "false"
    std::string isScoreboardDisplayed;  // "true" or "false"

    bool operator==(const LiveWidgetParams&) const = default;
};

}  // namespace quorva
