#include "designsystem/core/FrenchDecimalWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ZNTDesignSystem {

namespace {

constexpr double kLimit = 1e15;
constexpr int kMaximumFractionDigits = 15;

}  // namespace

std::optional<std::string> FrenchDecimalWriter::write(double amount, int minimumFractionDigits,
                                                      int maximumFractionDigits, std::string_view groupSeparator) {
    if (!std::isfinite(amount) || std::fabs(amount) >= kLimit) return std::nullopt;
    const auto maximum = static_cast<std::size_t>(std::clamp(maximumFractionDigits, 0, kMaximumFractionDigits));
    const auto minimum = static_cast<std::size_t>(std::clamp(minimumFractionDigits, 0, static_cast<int>(maximum)));
    // Tiny amounts have more zeros than the room here: ICU writes those too.
    char decimal[64];
    const auto written = std::to_chars(decimal, decimal + sizeof decimal, std::fabs(amount), std::chars_format::fixed);
    if (written.ec != std::errc()) return std::nullopt;
    const char* const end = written.ptr;
    const char* const point = std::find(static_cast<const char*>(decimal), end, '.');
    const char* const fraction = point == end ? end : point + 1;
    // The whole part and the kept decimals as one run of digits, one spare place in front for
    // a carry.
    char digits[48];
    std::size_t count = 1;
    digits[0] = '0';
    for (const char* digit = decimal; digit != point; ++digit) digits[count++] = *digit;
    for (std::size_t i = 0; i < maximum; ++i) digits[count++] = fraction + i < end ? fraction[i] : '0';
    if (end - fraction > static_cast<std::ptrdiff_t>(maximum)) {
        const char next = fraction[maximum];
        const bool beyondHalf = std::find_if(fraction + maximum + 1, end, [](char c) { return c != '0'; }) != end;
        const bool lastOdd = (digits[count - 1] - '0') % 2 == 1;
        if (next > '5' || (next == '5' && (beyondHalf || lastOdd))) {
            std::size_t at = count;
            while (digits[at - 1] == '9') digits[--at] = '0';
            ++digits[at - 1];
        }
    }
    const std::size_t first = digits[0] == '0' ? 1 : 0;
    const std::size_t whole = count - maximum;
    std::size_t decimals = maximum;
    while (decimals > minimum && digits[whole + decimals - 1] == '0') --decimals;

    std::string text;
    text.reserve(32);
    if (std::signbit(amount)) text += '-';
    for (std::size_t i = first; i < whole; ++i) {
        if (i > first && (whole - i) % 3 == 0) text += groupSeparator;
        text += digits[i];
    }
    if (decimals > 0) {
        text += ',';
        text.append(digits + whole, decimals);
    }
    return text;
}

}  // namespace ZNTDesignSystem
