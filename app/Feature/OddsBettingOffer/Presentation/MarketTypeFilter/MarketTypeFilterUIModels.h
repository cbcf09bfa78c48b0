#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace quorva {

// The entry for all market types, first in the list.
struct AllMarketTypeFilterUIModel {
    std::string title;
    bool operator==(const AllMarketTypeFilterUIModel&) const = default;
};

// One market type: its label and its id in the offer.
struct MarketTypeFilterUIModel {
    std::string title;
    std::int64_t id = 0;
    bool operator==(const MarketTypeFilterUIModel&) const = default;
};

// One choice of the market-type list.
using BaseMarketTypeFilterUIModel = std::variant<AllMarketTypeFilterUIModel, MarketTypeFilterUIModel>;

const std::string& filterTitle(const BaseMarketTypeFilterUIModel& filter);
// The market type's id, 0 for the all entry (the rows' identifiers end in it).
std::int64_t accessibilityId(const BaseMarketTypeFilterUIModel& filter);
// Both the all entry, or both the same market type.
bool isSameFilter(const BaseMarketTypeFilterUIModel& lhs, const BaseMarketTypeFilterUIModel& rhs);

}  // namespace quorva
