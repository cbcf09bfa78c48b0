#pragma once

#include "platform/core/Clock.h"
#include "platform/push/PushClient.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// A value of a feature's event data, before it is checked for the push client.
using BatchEventSourceValue =
    std::variant<std::monostate, std::int64_t, double, platform::Date, std::string, bool, std::vector<std::string>>;

// Turns a feature's event data into the push client's: integers, numbers, dates, texts and
// Booleans are kept; any other value is left out with a warning.
class BatchEventDataMapping {
public:
    std::optional<std::map<std::string, platform::PushValue>> mapTo(
        const std::optional<std::map<std::string, BatchEventSourceValue>>& sourceObject) const;
};

}  // namespace quorva
