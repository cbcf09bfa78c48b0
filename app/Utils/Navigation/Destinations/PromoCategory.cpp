#include "app/Utils/Navigation/Destinations/PromoCategory.h"

#include <array>
#include <utility>

namespace quorva {

namespace {
constexpr std::array<std::pair<PromoCategory, std::string_view>, 5> kRawValues{{
    {PromoCategory::all, "all"},
    {PromoCategory::offers, "offers"},
    {PromoCategory::products, "products"},
    {PromoCategory::news, "news"},
    {PromoCategory::partners, "partners"},
}};
}  // namespace

std::string_view rawValue(PromoCategory category) {
    for (const auto& [value, text] : kRawValues) {
        if (value == category) return text;
    }
    return "all";
}

std::optional<PromoCategory> promoCategory(std::string_view text) {
    for (const auto& [value, raw] : kRawValues) {
        if (raw == text) return value;
    }
    return std::nullopt;
}

}  // namespace quorva
