/*
 * Reads single facts out of a URL: its query as a map, whether its scheme belongs to the app, its
 * web origin, and a form fit for the log. The functions are independent and keep no state. The
 * first three report an unsuitable URL through their result, while the log form works on raw text
 * and accepts anything.
 */
#include "app/Utils/Extensions/UrlHelpers.h"

#include "platform/core/AsciiCase.h"
#include "platform/net/TrustedUrlRule.h"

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
            // Order matters: "a=1&b=2&a" leaves only b, and a further "a=3" would put a back.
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
    // One element of the wrong kind rejects the whole list, even though only the first is used
    // below.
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

std::optional<std::string> webOrigin(const platform::Url& url) {
    const std::string scheme = platform::asciiLowercased(url.scheme().value_or(""));
    const auto host = url.host();
    if ((scheme != "http" && scheme != "https") || !host || !platform::TrustedUrlRule::isHostName(*host)) {
        return std::nullopt;
    }
    const std::string name = platform::asciiLowercased(*host);
    // A colon in the host means an IPv6 address; the brackets keep its colons apart from the one
    // before the port.
    std::string origin = scheme + "://" + (name.find(':') != std::string::npos ? "[" + name + "]" : name);
    const std::uint16_t ownPort = scheme == "https" ? 443 : 80;
    // For https, port 443 is dropped but port 80 is kept.
    if (const auto port = url.port(); port && *port != ownPort) origin += ":" + std::to_string(*port);
    return origin;
}

std::string loggableUrl(std::string_view text) {
    constexpr std::size_t kMaximumLength = 512;
    // With neither mark present the search gives npos, and the whole text stays.
    text = text.substr(0, text.find_first_of("?#"));
    if (text.size() <= kMaximumLength) return std::string(text);
    return std::string(text.substr(0, kMaximumLength)) + "...";
}

}  // namespace quorva
