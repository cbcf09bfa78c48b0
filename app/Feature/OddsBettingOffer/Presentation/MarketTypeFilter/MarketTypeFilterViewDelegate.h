#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterUIModels.h"

#include <optional>
#include <vector>

namespace quorva {

// What the market-type list reads from the list screen that opened it, and tells it.
class MarketTypeFilterViewDelegate {
public:
    virtual ~MarketTypeFilterViewDelegate() = default;
    virtual void didSelectFilter(const BaseMarketTypeFilterUIModel& filter) = 0;
    // Empty before the screen's first load.
    virtual std::vector<BaseMarketTypeFilterUIModel> filters() const = 0;
    virtual std::optional<BaseMarketTypeFilterUIModel> selectedFilter() const = 0;
};

}  // namespace quorva
