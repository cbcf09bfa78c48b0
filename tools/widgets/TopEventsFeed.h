#pragma once

#include "platform/core/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::widgets {

struct TopEvent {
    std::int64_t id = 0;
    std::string sport;
    std::string competition;
    std::string name;
    std::int64_t start = 0;  // seconds since 1970
    bool operator==(const TopEvent&) const = default;
};

// The top-events answer: {"events": [{"id", "sport", "competition", "name", "start"}]}.
// An event that lacks a field or has one of the wrong type is dropped; an answer that is not
// such an object, or too large, is refused.
class TopEventsFeed {
public:
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static constexpr std::size_t kMaxEvents = 5;
    static constexpr std::size_t kMaxTextBytes = 200;

    static platform::Result<std::vector<TopEvent>, std::string> decode(std::string_view body);
};

}  // namespace quorva::widgets
