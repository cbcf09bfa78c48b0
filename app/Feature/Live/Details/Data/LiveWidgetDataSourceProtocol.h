#pragma once

#include "app/Data/Source/Sqlite/DBError.h"
#include "app/Feature/Live/Details/Data/LiveWidgetDataModel.h"

#include "platform/core/Result.h"

#include <cstdint>
#include <vector>

namespace quorva {

// The live widgets of a sport.
class LiveWidgetDataSourceProtocol {
public:
    virtual ~LiveWidgetDataSourceProtocol() = default;
    // One row per widget of the sport in its order; a sport without widgets still gives one row.
    virtual platform::Result<std::vector<LiveWidgetDataModel>, DBError> availableWidgets(std::int64_t sportId) = 0;
};

}  // namespace quorva
