/*
 * Maps categories to text and back through one table, so the two directions cannot disagree.
 */
#include "app/Utils/Navigation/Destinations/PromoCategory.h"

#include <array>
#include <utility>

namespace quorva {

namespace {
constexpr std::array<std::pair<PromoCategory, std::string_view>, 5> kCategoryRawValues{{
    {PromoCategory::all, "all"},
    {PromoCategory::offers, "offers"},
    {PromoCategory::products, "products"},
    {PromoCategory::news, "news"},
    {PromoCategory::partners, "partners"},
}};
}  // namespace

std::string_view rawValue(PromoCategory category) {
    for (const auto& [value, text] : kCategoryRawValues) {
        if (value == category) return text;
    }
    // Reached when no row matches, for instance for a value cast from an integer outside the
    // enumerators.
    return "all";
}

std::optional<PromoCategory> promoCategory(std::string_view text) {
    for (const auto& [value, raw] : kCategoryRawValues) {
        if (raw == text) return value;
    }
    // The match is case-sensitive, so "Offers" ends here.
    return std::nullopt;
}

}  // namespace quorva
