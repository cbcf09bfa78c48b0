#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// One statistics widget of an event, with the event's identity the widget page needs.
struct WidgetDataModel {
    std::int64_t widgetId = 0;
    std::string widgetKey;
    std::int64_t statId = 0;
    std::string eventName;
    std::string competitionName;
    std::string sportName;

    bool operator==(const WidgetDataModel&) const = default;
};

}  // namespace quorva
