#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

// Lower-cases ASCII letters only, whatever the locale: schemes, hosts and header names compare
// this way; other bytes (UTF-8 included) stay as they are.
inline std::string asciiLowercased(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

}  // namespace platform
