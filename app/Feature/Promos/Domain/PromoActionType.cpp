/*
 * Converts action types to their raw texts and back, with rawValue as the one table for both
 * directions.
 */
#include "app/Feature/Promos/Domain/PromoActionType.h"

namespace quorva {

std::string_view rawValue(PromoActionType type) {
    switch (type) {
    case PromoActionType::deeplink: return "deeplink";
    case PromoActionType::webView: return "webView";
    case PromoActionType::browser: return "browser";
    }
    return "";
}

std::optional<PromoActionType> promoActionType(std::string_view text) {
    // A new enumerator must be added to this list too, or its text would not be recognised.
    for (const auto type : {PromoActionType::deeplink, PromoActionType::webView, PromoActionType::browser}) {
        if (rawValue(type) == text) return type;
    }
    return std::nullopt;
}

}  // namespace quorva
