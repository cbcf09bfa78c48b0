#include "designsystem/core/FrenchDecimalWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace ZNTDesignSystem {

namespace {

constexpr double kLimit = 1e15;
constexpr int kMaximumFractionDigits = 15;

// Most amounts are nowhere near a tie at the kept decimals: the scaled value rounded to a whole
// number then gives the digits the shortest decimal would. Small enough that the scaling is
// exact to far below the margin kept from a tie; anything closer goes the exact way.
constexpr double kScaledLimit = 1e9;
constexpr double kTieMargin = 1e-5;

bool writeScaledDigits(double magnitude, std::size_t maximum, char* digits, std::size_t& count) {
    static constexpr double kScales[] = {1, 10, 100, 1000, 10000};
    if (maximum >= std::size(kScales)) return false;
    const double scaled = magnitude * kScales[maximum];
    if (!(scaled < kScaledLimit)) return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < kTieMargin) return false;
    auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    char reversed[24];
    std::size_t length = 0;
    do {
        reversed[length++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0 || length <= maximum);
    count = 0;
    digits[count++] = '0';
    while (length > 0) digits[count++] = reversed[--length];
    return true;
}

// From the shortest decimal of the amount, rounded half to even at the kept decimals.
bool writeExactDigits(double magnitude, std::size_t maximum, char* digits, std::size_t& count) {
    // Tiny amounts have more zeros than the room here: ICU writes those too.
    char decimal[64];
    const auto written = std::to_chars(decimal, decimal + sizeof decimal, magnitude, std::chars_format::fixed);
    if (written.ec != std::errc()) return false;
    const char* const end = written.ptr;
    const char* point = decimal;
    while (point != end && *point != '.') ++point;
    const char* const fraction = point == end ? end : point + 1;
    count = 1;
    digits[0] = '0';
    for (const char* digit = decimal; digit != point; ++digit) digits[count++] = *digit;
    for (std::size_t i = 0; i < maximum; ++i) digits[count++] = fraction + i < end ? fraction[i] : '0';
    if (end - fraction > static_cast<std::ptrdiff_t>(maximum)) {
        const char next = fraction[maximum];
        bool beyondHalf = false;
        for (const char* digit = fraction + maximum + 1; digit != end; ++digit) beyondHalf = beyondHalf || *digit != '0';
        const bool lastOdd = (digits[count - 1] - '0') % 2 == 1;
        if (next > '5' || (next == '5' && (beyondHalf || lastOdd))) {
            std::size_t at = count;
            while (digits[at - 1] == '9') digits[--at] = '0';
            ++digits[at - 1];
        }
    }
    return true;
}

}  // namespace

std::string FrenchDecimalWriter::write(double amount, int minimumFractionDigits,
                                                      int maximumFractionDigits, std::string_view groupSeparator,
                                                      std::string_view suffix) {
    if (!std::isfinite(amount) || std::fabs(amount) >= kLimit) return {};
    // Room for 15 whole digits, their separators, 15 decimals and the suffix.
    if (groupSeparator.size() > 4 || suffix.size() > 8) return {};
    const std::size_t maximum = static_cast<std::size_t>(
        maximumFractionDigits < 0 ? 0 : maximumFractionDigits > kMaximumFractionDigits ? kMaximumFractionDigits : maximumFractionDigits);
    const std::size_t minimum = minimumFractionDigits < 0 ? 0 : std::min(static_cast<std::size_t>(minimumFractionDigits), maximum);
    // The whole part and the kept decimals as one run of digits, one spare place in front for
    // a carry.
    char digits[48];
    std::size_t count = 0;
    if (!writeScaledDigits(std::fabs(amount), maximum, digits, count) && !writeExactDigits(std::fabs(amount), maximum, digits, count)) {
        return {};
    }
    const std::size_t first = digits[0] == '0' ? 1 : 0;
    const std::size_t whole = count - maximum;
    std::size_t decimals = maximum;
    while (decimals > minimum && digits[whole + decimals - 1] == '0') --decimals;

    // Sign, grouped whole part, decimals and suffix, gathered before the one string is made.
    char text[96];
    std::size_t size = 0;
    const auto put = [&](const char* part, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i) text[size++] = part[i];
    };
    if (std::signbit(amount)) text[size++] = '-';
    for (std::size_t i = first; i < whole; ++i) {
        if (i > first && (whole - i) % 3 == 0) put(groupSeparator.data(), groupSeparator.size());
        text[size++] = digits[i];
    }
    if (decimals > 0) {
        text[size++] = ',';
        put(digits + whole, decimals);
    }
    put(suffix.data(), suffix.size());
    return std::string(text, size);
}

}  // namespace ZNTDesignSystem
