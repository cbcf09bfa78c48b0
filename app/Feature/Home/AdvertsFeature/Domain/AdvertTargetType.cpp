/*
 * Converts link targets to the feed's texts and back; the lookup compares against rawValue, so
 * each spelling is written once.
 */
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertTargetType.h"

namespace quorva {

std::optional<AdvertTargetType> advertTargetType(std::string_view rawValue) {
    for (const auto type : {AdvertTargetType::webView, AdvertTargetType::browser, AdvertTargetType::deeplink}) {
        // Case counts: "webview" gives none, which makes the advert decoder refuse its list.
        if (quorva::rawValue(type) == rawValue) return type;
    }
    return std::nullopt;
}

std::string_view rawValue(AdvertTargetType type) {
    switch (type) {
    case AdvertTargetType::webView: return "webView";
    case AdvertTargetType::browser: return "browser";
    case AdvertTargetType::deeplink: return "deeplink";
    }
    return "";
}

}  // namespace quorva
