#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/EventsSectionUIModel.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterUIModels.h"
#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What the favourite-events presenter tells its screen.
class FavoriteEventsViewProtocol {
public:
    virtual ~FavoriteEventsViewProtocol() = default;
    // The favourites are being read; the rows or the empty view come later.
    virtual void showLoader() = 0;
    virtual void showEmptyView() = 0;
    virtual void hideEmptyView() = 0;
    // The chip bar shows only while every favourite is of one sport.
    virtual void setChipFilterVisible(bool visible) = 0;
    virtual void showMarketTypeFilter() = 0;
    virtual void updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters,
                               const std::vector<ChipFilterUIModel>& chipFilters,
                               std::optional<std::int64_t> selectedMarketTypeId) = 0;
    // The day sections of the favourites' rows.
    virtual void updateData(const std::vector<EventsSectionUIModel>& sections) = 0;
    // The confirmation pop-in; each action runs once it is answered.
    virtual void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                                std::function<void()> primaryAction, const std::string& secondaryTitle,
                                std::function<void()> secondaryAction) = 0;
};

}  // namespace quorva
