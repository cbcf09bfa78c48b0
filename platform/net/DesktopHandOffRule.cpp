#include "platform/net/DesktopHandOffRule.h"

#include "platform/core/AsciiCase.h"
#include "platform/net/TrustedUrlRule.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// "scheme://": an authority follows, even an empty one.
bool writesAuthority(const Url& url) {
    const std::string& text = url.absoluteString();
    const auto colon = text.find(':');
    return colon != std::string::npos && text.compare(colon + 1, 2, "//") == 0;
}

// A user name before the host only serves to disguise it.
bool writesUserInfo(const Url& url) {
    const std::string& text = url.absoluteString();
    const auto start = text.find("//");
    const auto end = text.find_first_of("/?#", start + 2);
    return text.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2).find('@') !=
           std::string::npos;
}

bool isPage(const Url& url, bool plainLoopback, const std::string& scheme) {
    const auto host = url.host();
    if (!host || !TrustedUrlRule::isHostName(*host) || !writesAuthority(url) || writesUserInfo(url)) return false;
    if (scheme == "https") return true;
    return plainLoopback && scheme == "http" && TrustedUrlRule::isLoopbackHost(*host);
}

// "mailto:" and the addresses, never an authority ("mailto://host" is no address); the decoded
// text has no line break or NUL that a mail program could read as a header of its own.
bool isMail(const Url& url) {
    if (writesAuthority(url)) return false;
    const auto decoded = Url::percentDecode(url.percentEncodedPath());
    if (!decoded || decoded->empty()) return false;
    return std::none_of(decoded->begin(), decoded->end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// A number: digits with "+" and the usual separators, written as "tel:NUMBER" or as the
// configuration writes it, "tel://NUMBER"; nothing else after it.
bool isPhone(const Url& url) {
    if (url.query() || url.fragment() || url.port()) return false;
    const auto host = url.host();
    std::string number;
    if (writesAuthority(url)) {
        if (!host || !url.percentEncodedPath().empty()) return false;
        number = *host;
    } else {
        number = url.path();
    }
    const bool digits = std::any_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
    return digits && std::all_of(number.begin(), number.end(), [](unsigned char c) {
               return std::isdigit(c) || c == '+' || c == '-' || c == '.' || c == '(' || c == ')' || c == ' ';
           });
}

}  // namespace

std::string DesktopHandOffRule::admittedScheme(const Url& url, Accepts accepts) {
    if (!url.isValid()) return {};
    const std::string scheme = asciiLowercased(url.scheme().value_or(""));
    const bool admitted = isPage(url, accepts.plainLoopback, scheme) || (accepts.mail && scheme == "mailto" && isMail(url)) ||
                          (accepts.phone && scheme == "tel" && isPhone(url)) ||
                          (!accepts.ownScheme.empty() && scheme == asciiLowercased(accepts.ownScheme));
    return admitted ? scheme : std::string();
}

bool DesktopHandOffRule::admits(const Url& url, Accepts accepts) { return !admittedScheme(url, accepts).empty(); }

}  // namespace platform
