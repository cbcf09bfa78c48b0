#include "platform/net/TrustedUrlRule.h"

#include "platform/core/AsciiCase.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace platform {

bool TrustedUrlRule::isHostName(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) return false;
    if (host.find(':') != std::string_view::npos) {
        // An IPv6 address: hexadecimal groups, with a dotted IPv4 tail at most.
        return std::all_of(host.begin(), host.end(),
                           [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
    }
    return std::all_of(host.begin(), host.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; });
}

bool TrustedUrlRule::isLoopbackHost(std::string_view host) {
    // Checked whole first: the parsers below stop at a NUL and would read a prefix only.
    if (!isHostName(host)) return false;
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string name = platform::asciiLowercased(host);
    if (name == "localhost") return true;
    // inet_pton takes the four dotted decimal parts only, nothing before or after them.
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1) return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    return false;
}

bool TrustedUrlRule::admits(const Url& url) {
    const std::string scheme = platform::asciiLowercased(url.scheme().value_or(""));
    const auto host = url.host();
    if (!host || !isHostName(*host)) return false;
    if (scheme == "https") return true;
    return scheme == "http" && isLoopbackHost(*host);
}

}  // namespace platform
