#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/StatsWidget/Data/WidgetDataModel.h"

#include "platform/core/Result.h"

#include <cstdint>
#include <vector>

namespace quorva {

// The statistics widgets of an event.
class StatsWidgetDataSourceProtocol {
public:
    virtual ~StatsWidgetDataSourceProtocol() = default;
    // One row per widget of the event's sport in the sport's order; a sport without widgets
    // still gives one row (widget 0, empty key).
    virtual platform::Result<std::vector<WidgetDataModel>, DBError> availableWidgets(std::int64_t eventId) = 0;
};

}  // namespace quorva
