#include "app/Utils/Extensions/UrlHelpers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace quorva {

std::optional<std::map<std::string, std::string>> queryParameters(const platform::Url& url) {
    if (!url.isValid()) return std::nullopt;
    const auto items = url.queryItems();
    if (!items) return std::nullopt;
    std::map<std::string, std::string> parameters;
    for (const auto& item : *items) {
        if (item.value) {
            parameters[item.name] = *item.value;
        } else {
            parameters.erase(item.name);
        }
    }
    return parameters;
}

bool isAppURLScheme(const platform::Url& url, const platform::Bundle& bundle) {
    if (bundle.infoDictionary() == nullptr) return false;
    // Both lists must hold only elements of the expected kind, as a typed read would demand.
    const auto* urlTypes = bundle.object("CFBundleURLTypes");
    if (urlTypes == nullptr || !urlTypes->is_array() || urlTypes->empty()) return false;
    if (!std::all_of(urlTypes->begin(), urlTypes->end(), [](const auto& type) { return type.is_object(); })) {
        return false;
    }
    // Only the first declared URL type counts.
    const auto& first = urlTypes->front();
    const auto schemes = first.find("CFBundleURLSchemes");
    if (schemes == first.end() || !schemes->is_array()) return false;
    if (!std::all_of(schemes->begin(), schemes->end(), [](const auto& scheme) { return scheme.is_string(); })) {
        return false;
    }
    const auto scheme = url.scheme();
    if (!scheme) return false;
    return std::any_of(schemes->begin(), schemes->end(), [&](const platform::JsonValue& declared) {
        return declared.get_ref<const std::string&>() == *scheme;
    });
}

std::string loggableUrl(std::string_view text) {
    constexpr std::size_t kMaximumLength = 512;
    text = text.substr(0, text.find_first_of("?#"));
    if (text.size() <= kMaximumLength) return std::string(text);
    return std::string(text.substr(0, kMaximumLength)) + "...";
}

}  // namespace quorva
