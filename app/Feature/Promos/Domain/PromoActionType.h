#pragma once

#include <optional>
#include <string_view>

namespace quorva {

// How the target of a promotion or promotion page opens: inside the app as a deep link, in
// the in-app web view, or in the browser.
enum class PromoActionType { deeplink, webView, browser };

// "deeplink", "webView", "browser".
std::string_view rawValue(PromoActionType type);
// None for any other text (case included).
std::optional<PromoActionType> promoActionType(std::string_view rawValue);

}  // namespace quorva
