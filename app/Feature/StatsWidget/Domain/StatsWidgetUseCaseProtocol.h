#pragma once

#include "app/Feature/StatsWidget/Domain/StatsWidgetDomainModels.h"

#include <cstdint>
#include <vector>

namespace quorva {

class StatsWidgetUseCaseProtocol {
public:
    virtual ~StatsWidgetUseCaseProtocol() = default;
    // The event's statistics pages in the sport's order; empty when there are none or the
    // offer database cannot be read.
    virtual std::vector<WidgetParams> availableWidgets(std::int64_t eventId) = 0;
};

}  // namespace quorva
