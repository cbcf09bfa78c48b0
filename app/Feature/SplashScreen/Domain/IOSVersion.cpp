/*
 * Compares dotted version texts by splitting both into integers and walking them side by side
 * until one pair differs. For 1.10 against 1.9 the first parts tie, then 10 is above 9 and the
 * result is 1.
 */
#include "app/Feature/SplashScreen/Domain/IOSVersion.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace quorva {

namespace {

std::vector<std::int64_t> parts(std::string_view text) {
    std::vector<std::int64_t> values;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        const std::string_view piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        std::int64_t value = 0;
        const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character that is no digit, so 13a would read as 13; the
        // end check turns it into 0. A number too large for 64 bits also becomes 0.
        if (piece.empty() || result.ec != std::errc() || result.ptr != piece.data() + piece.size()) value = 0;
        values.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return values;
}

}  // namespace

int IOSVersion::compare(std::string_view a, std::string_view b) {
    const auto left = parts(a);
    const auto right = parts(b);
    const std::size_t count = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t x = i < left.size() ? left[i] : 0;
        const std::int64_t y = i < right.size() ? right[i] : 0;
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

}  // namespace quorva
