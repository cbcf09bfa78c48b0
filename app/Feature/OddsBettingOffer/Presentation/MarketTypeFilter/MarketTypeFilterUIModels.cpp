/*
 * Reads the two kinds of filter choice through one set of functions, so callers need not unpack
 * the variant.
 */
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterUIModels.h"

namespace quorva {

const std::string& filterTitle(const BaseMarketTypeFilterUIModel& filter) {
    return std::visit([](const auto& model) -> const std::string& { return model.title; }, filter);
}

std::int64_t accessibilityId(const BaseMarketTypeFilterUIModel& filter) {
    const auto* type = std::get_if<MarketTypeFilterUIModel>(&filter);
    return type ? type->id : 0;
}

bool isSameFilter(const BaseMarketTypeFilterUIModel& lhs, const BaseMarketTypeFilterUIModel& rhs) {
    if (lhs.index() != rhs.index()) return false;
    const auto* left = std::get_if<MarketTypeFilterUIModel>(&lhs);
    // Both sides hold the same kind here, so std::get cannot throw. Types are compared by id,
    // whatever their titles.
    return !left || left->id == std::get<MarketTypeFilterUIModel>(rhs).id;
}

}  // namespace quorva
