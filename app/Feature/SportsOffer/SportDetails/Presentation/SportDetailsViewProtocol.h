#pragma once

#include "app/Feature/Arjel/Domain/ArjelState.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterUIModels.h"
#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// What the sport details presenter tells its screen; the events go to the screen's offer list.
class SportDetailsViewProtocol {
public:
    virtual ~SportDetailsViewProtocol() = default;
    // The choices of the market-type list, the chips and the market type the events are
    // restricted to (kept by the screen for its next loads).
    virtual void updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters,
                               const std::vector<ChipFilterUIModel>& chipFilters,
                               std::optional<std::int64_t> selectedMarketTypeId) = 0;
    virtual void showMarketTypeFilter() = 0;
    virtual void displayArjelMessage(ArjelState state) = 0;
    // The favourites counter of the bar.
    virtual void setFavoriteEventsCount(std::int64_t count) = 0;
};

}  // namespace quorva
