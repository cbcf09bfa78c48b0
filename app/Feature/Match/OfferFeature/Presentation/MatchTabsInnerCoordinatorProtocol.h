#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// Builds the match screen's tabs once its presenter knows the event's widgets.
class MatchTabsInnerCoordinatorProtocol {
public:
    virtual ~MatchTabsInnerCoordinatorProtocol() = default;
    // The markets tab first, then the forum when it is switched on, then one tab per widget; the
    // tab at `selectedTabIndex` (the first when absent or out of range) is shown.
    virtual void setupTabs(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                           const std::vector<WidgetParams>& widgets, std::optional<std::int64_t> selectedTabIndex) = 0;
};

}  // namespace quorva
