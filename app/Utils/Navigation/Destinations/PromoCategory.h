#pragma once

#include <optional>
#include <string_view>

namespace quorva {

enum class PromoCategory { all, offers, products, news, partners };

// "all", "offers", "products", "news", "partners".
std::string_view rawValue(PromoCategory category);
// The category whose raw value equals the text exactly.
std::optional<PromoCategory> promoCategory(std::string_view rawValue);

}  // namespace quorva
