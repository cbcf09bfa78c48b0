#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// One live widget of a sport.
struct LiveWidgetDataModel {
    std::int64_t widgetId = 0;
    std::string widgetKey;
    std::string sportName;

    bool operator==(const LiveWidgetDataModel&) const = default;
};

}  // namespace quorva
