#pragma once

#include "platform/core/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// The body of a quick pick the service made: {"marks": ["1", "N2", ...]}, one text per match.
struct TombraSportsQuickPickResponse {
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
    static constexpr std::size_t kMaxMarks = 64;
    static constexpr std::size_t kMaxMarkBytes = 32;

    std::vector<std::string> marks;

    // Other keys are ignored; a body past the limits, or without a list of texts under
    // "marks", is refused with the reason.
    static platform::Result<TombraSportsQuickPickResponse, std::string> decode(std::string_view body);

    // Each character of a mark is one label: "1N" gives "1" and "N", "" gives none.
    static std::vector<std::string> labels(std::string_view mark);

    bool operator==(const TombraSportsQuickPickResponse&) const = default;
};

}  // namespace quorva
