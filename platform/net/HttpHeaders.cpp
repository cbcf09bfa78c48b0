/*
 * Looks up and edits a flat list of header fields by linear scan, comparing names without regard
 * to ASCII case and leaving the order of the remaining fields unchanged.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>

namespace platform {

namespace {

// Independent of the locale: 'H' becomes 'h', and bytes outside A-Z pass through unchanged.
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool headerNamesEqual(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [fieldName, value] : headers) {
        if (headerNamesEqual(fieldName, name)) return value;
    }
    return std::nullopt;
}

void setHeader(HttpHeaders& headers, std::string_view name, std::string value) {
    auto first = std::find_if(headers.begin(), headers.end(),
                              [&](const auto& field) { return headerNamesEqual(field.first, name); });
    if (first == headers.end()) {
        headers.emplace_back(std::string(name), std::move(value));
        return;
    }
    first->second = std::move(value);
    // Starts after the first match so the new value survives: setting "A" to 9 in A:1, B:2, a:3
    // leaves A:9, B:2.
    headers.erase(std::remove_if(std::next(first), headers.end(),
                                 [&](const auto& field) { return headerNamesEqual(field.first, name); }),
                  headers.end());
}

void removeHeader(HttpHeaders& headers, std::string_view name) {
    headers.erase(std::remove_if(headers.begin(), headers.end(),
                                 [&](const auto& field) { return headerNamesEqual(field.first, name); }),
                  headers.end());
}

}  // namespace platform
