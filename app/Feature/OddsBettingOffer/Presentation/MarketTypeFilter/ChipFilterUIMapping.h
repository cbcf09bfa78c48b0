#pragma once

#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterUIModels.h"
#include "app/Utils/ChipFilter/ChipFilterUIModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What a chip tap does to a list restricted by market type.
struct MarketTypeChipTap {
    // The link chip opens the market-type list.
    bool opensFilter = false;
    // Otherwise the list's new market type (none: every event's first market).
    std::optional<std::int64_t> marketTypeId;
    // Choosing a type (or opening the list) is tracked; clearing is not.
    bool isTracked = false;
    bool operator==(const MarketTypeChipTap&) const = default;
};

// Market types to the quick-filter chips above a list, and the choices of the market-type list.
class ChipFilterUIMapping {
public:
    static constexpr std::size_t kMaxChips = 10;
    // The id of the chip that stands for the types beyond the first ten.
    static constexpr const char* kMoreChipId = "-1";

    // The first ten types; then, when there are more, the "more" chip: selected when the
    // selected type is beyond the ten, a link otherwise.
    static std::vector<ChipFilterUIModel> map(const std::vector<MarketTypeDomainModel>& marketTypes,
                                              std::optional<std::int64_t> selectedMarketTypeId);
    // The all entry, then one choice per type, in order.
    static std::vector<BaseMarketTypeFilterUIModel> filters(const std::vector<MarketTypeDomainModel>& marketTypes);
    // What the market-type list shows checked: the selected type, else the first choice.
    static std::optional<BaseMarketTypeFilterUIModel> selectedFilter(
        const std::vector<BaseMarketTypeFilterUIModel>& filters, std::optional<std::int64_t> selectedMarketTypeId);
    // The chip standing for the choice: the first chip for the all entry, the type's own chip
    // otherwise; none for a type beyond the ten or an empty bar.
    static std::optional<ChipFilterUIModel> chipFor(const BaseMarketTypeFilterUIModel& filter,
                                                    const std::vector<ChipFilterUIModel>& chips);
    // The "more" chip opens the list when a link and clears the selection when highlighted; a
    // type chip selects its type, or clears it when it is the selected one (or not a number).
    static MarketTypeChipTap tap(const ChipFilterUIModel& chip, std::optional<std::int64_t> selectedMarketTypeId);
    // The chip's market type; none for an id that is not a number.
    static std::optional<std::int64_t> marketTypeId(const ChipFilterUIModel& chip);
};

}  // namespace quorva
