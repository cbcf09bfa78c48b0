#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// How the link of an advert's call-to-action opens.
enum class AdvertTargetType {
    webView,
    browser,
    deeplink,
};

// The feed's raw values "webView", "browser" and "deeplink"; none for any other text.
std::optional<AdvertTargetType> advertTargetType(std::string_view rawValue);
std::string_view rawValue(AdvertTargetType type);

}  // namespace quorva
