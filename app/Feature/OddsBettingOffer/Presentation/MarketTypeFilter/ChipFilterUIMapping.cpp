/*
 * Turns market types into the chips of the bar and the choices of the full list, and a tapped chip
 * back into a selection. A chip carries its type's id as decimal text, so both chipFor and tap go
 * through marketTypeId to get back to the type. Nothing is kept between calls: the current
 * selection comes in as an argument and tap returns the new one.
 */
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"

#include "app/Utils/Resources/R.h"

#include <algorithm>
#include <charconv>

namespace quorva {

std::vector<ChipFilterUIModel> ChipFilterUIMapping::map(const std::vector<MarketTypeDomainModel>& marketTypes,
                                                        std::optional<std::int64_t> selectedMarketTypeId) {
    std::vector<ChipFilterUIModel> chips;
    const auto shown = std::min(marketTypes.size(), kMaxChips);
    bool selectedShown = false;
    for (std::size_t i = 0; i < shown; ++i) {
        const bool selected = selectedMarketTypeId && *selectedMarketTypeId == marketTypes[i].id;
        selectedShown = selectedShown || selected;
        chips.push_back({marketTypes[i].type, std::to_string(marketTypes[i].id),
                         selected ? ChipFilterStyle::selected : ChipFilterStyle::plain});
    }
    // Exactly ten types still fit, so the extra chip appears from the eleventh on.
    if (marketTypes.size() <= kMaxChips) return chips;
    // With twelve types and the twelfth selected, no chip in the loop matched, so the extra chip
    // carries the highlight.
    const bool selectedBeyond = selectedMarketTypeId && !selectedShown;
    chips.push_back({R::string::sports::filterMore(), kMoreChipId,
                     selectedBeyond ? ChipFilterStyle::selected : ChipFilterStyle::link});
    return chips;
}

std::vector<BaseMarketTypeFilterUIModel> ChipFilterUIMapping::filters(const std::vector<MarketTypeDomainModel>& marketTypes) {
    std::vector<BaseMarketTypeFilterUIModel> filters{AllMarketTypeFilterUIModel{R::string::sports::filterAll()}};
    for (const auto& type : marketTypes) filters.emplace_back(MarketTypeFilterUIModel{type.type, type.id});
    return filters;
}

std::optional<BaseMarketTypeFilterUIModel> ChipFilterUIMapping::selectedFilter(
    const std::vector<BaseMarketTypeFilterUIModel>& filters, std::optional<std::int64_t> selectedMarketTypeId) {
    // Must come first, since the fallback below reads the front element.
    if (filters.empty()) return std::nullopt;
    if (selectedMarketTypeId) {
        for (const auto& filter : filters) {
            const auto* type = std::get_if<MarketTypeFilterUIModel>(&filter);
            if (type && type->id == *selectedMarketTypeId) return filter;
        }
    }
    return filters.front();
}

std::optional<ChipFilterUIModel> ChipFilterUIMapping::chipFor(const BaseMarketTypeFilterUIModel& filter,
                                                              const std::vector<ChipFilterUIModel>& chips) {
    if (chips.empty()) return std::nullopt;
    const auto* type = std::get_if<MarketTypeFilterUIModel>(&filter);
    if (!type) return chips.front();
    const auto chip = std::find_if(chips.begin(), chips.end(),
                                   [id = type->id](const auto& c) { return marketTypeId(c) == id; });
    if (chip == chips.end()) return std::nullopt;
    return *chip;
}

MarketTypeChipTap ChipFilterUIMapping::tap(const ChipFilterUIModel& chip, std::optional<std::int64_t> selectedMarketTypeId) {
    // Tested before the id is parsed: "-1" is a valid number and would otherwise be selected as a
    // market type.
    if (chip.id == kMoreChipId) {
        // The link leaves the selection as it was; the highlighted chip returns the empty result,
        // which clears it.
        if (chip.style == ChipFilterStyle::link) return {true, selectedMarketTypeId, true};
        return {};
    }
    const auto id = marketTypeId(chip);
    // With type 3 selected, a tap on chip "3" returns no type, so a second tap undoes the first.
    if (!id || id == selectedMarketTypeId) return {};
    return {false, id, true};
}

std::optional<std::int64_t> ChipFilterUIMapping::marketTypeId(const ChipFilterUIModel& chip) {
    std::int64_t id = 0;
    const auto* end = chip.id.data() + chip.id.size();
    const auto [next, error] = std::from_chars(chip.id.data(), end, id);
    // from_chars stops at the first character it cannot use: "12a" parses as 12 but leaves next
    // short of the end, so it is refused.
    if (error != std::errc() || next != end || chip.id.empty()) return std::nullopt;
    return id;
}

}  // namespace quorva
