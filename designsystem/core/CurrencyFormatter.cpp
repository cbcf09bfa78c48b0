#include "designsystem/core/CurrencyFormatter.h"

#include "designsystem/core/IcuText.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>

namespace ZNTDesignSystem {
namespace {

using icu::number::LocalizedNumberFormatter;

// Built once per decimals count; localized number formatters are immutable and thread-safe.
std::unique_ptr<LocalizedNumberFormatter> makeFormatter(int minimumFractionDigits, int maximumFractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("fr_FR");
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    // An ordinary space between thousands, in place of the locale's narrow no-break space.
    symbols.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, icu::UnicodeString(u" "));
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, icu::UnicodeString(u" "));
    auto formatter = icu::number::NumberFormatter::withLocale(locale)
                         .unit(icu::CurrencyUnit(u"EUR", status))
                         .precision(icu::number::Precision::minMaxFraction(minimumFractionDigits, maximumFractionDigits))
                         .roundingMode(UNUM_ROUND_HALFEVEN)
                         .symbols(symbols);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return std::make_unique<LocalizedNumberFormatter>(std::move(formatter));
}

std::optional<std::string> format(const LocalizedNumberFormatter* formatter, double amount) {
    if (!formatter || !std::isfinite(amount)) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter->formatDouble(amount, status).toString(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return IcuText::toUtf8(text);
}

const LocalizedNumberFormatter* currencyFormatter(int minimumFractionDigits) {
    static const auto formatters = [] {
        std::array<std::unique_ptr<LocalizedNumberFormatter>, CurrencyFormatter::kMaximumFractionDigits + 1> all;
        for (int digits = 0; digits <= CurrencyFormatter::kMaximumFractionDigits; ++digits) {
            all[static_cast<size_t>(digits)] = makeFormatter(digits, CurrencyFormatter::kMaximumFractionDigits);
        }
        return all;
    }();
    const int digits = std::clamp(minimumFractionDigits, 0, CurrencyFormatter::kMaximumFractionDigits);
    return formatters[static_cast<size_t>(digits)].get();
}

// Beyond this the shortest decimal of a double may leave the fixed notation's plain digits.
constexpr double kDirectLimit = 1e15;

// The text ICU gives for these euros, written directly: money is shown at every stake key and
// ICU's general formatting costs many times the arithmetic behind the figure. Same rounding:
// half to even, on the shortest decimal that reads back as the same double.
std::string directString(double amount, int minimumFractionDigits) {
    char decimal[64];
    const char* const end = std::to_chars(decimal, decimal + sizeof decimal, std::fabs(amount), std::chars_format::fixed).ptr;
    const char* const point = std::find(static_cast<const char*>(decimal), end, '.');
    const char* const fraction = point == end ? end : point + 1;
    // The amount in cents, as digits: the whole part and the first two decimals.
    char cents[40];
    std::size_t count = 0;
    for (const char* digit = decimal; digit != point; ++digit) cents[count++] = *digit;
    for (int i = 0; i < 2; ++i) cents[count++] = fraction + i < end ? fraction[i] : '0';
    if (end - fraction > 2) {
        const char next = fraction[2];
        const bool beyondHalf = std::find_if(fraction + 3, end, [](char c) { return c != '0'; }) != end;
        const bool lastOdd = (cents[count - 1] - '0') % 2 == 1;
        if (next > '5' || (next == '5' && (beyondHalf || lastOdd))) {
            std::size_t at = count;
            while (at > 0 && cents[at - 1] == '9') cents[--at] = '0';
            if (at == 0) {
                std::copy_backward(cents, cents + count, cents + count + 1);
                cents[0] = '1';
                ++count;
            } else {
                ++cents[at - 1];
            }
        }
    }
    std::size_t decimals = 2;
    while (static_cast<int>(decimals) > minimumFractionDigits && cents[count - 3 + decimals] == '0') --decimals;

    // Sign, grouped whole part, decimals, no-break space and the euro sign.
    char text[80];
    std::size_t size = 0;
    if (std::signbit(amount)) text[size++] = '-';
    const std::size_t whole = count - 2;
    for (std::size_t i = 0; i < whole; ++i) {
        if (i > 0 && (whole - i) % 3 == 0) text[size++] = ' ';
        text[size++] = cents[i];
    }
    if (decimals > 0) {
        text[size++] = ',';
        for (std::size_t i = 0; i < decimals; ++i) text[size++] = cents[whole + i];
    }
    constexpr char kSuffix[] = "\u00a0€";
    for (std::size_t i = 0; i + 1 < sizeof kSuffix; ++i) text[size++] = kSuffix[i];
    return std::string(text, size);
}

}  // namespace

std::optional<std::string> CurrencyFormatter::string(double amount, int minimumFractionDigits) {
    if (std::isfinite(amount) && std::fabs(amount) < kDirectLimit) {
        return directString(amount, std::clamp(minimumFractionDigits, 0, kMaximumFractionDigits));
    }
    return format(currencyFormatter(minimumFractionDigits), amount);
}

std::optional<std::string> CurrencyFormatter::stringDroppingWholeCents(double amount) {
    const bool whole = std::isfinite(amount) && std::floor(amount) == amount;
    return string(amount, whole ? 0 : kMaximumFractionDigits);
}

std::optional<std::string> ShortCurrencyFormatter::string(double amount) {
    static const auto formatter = makeFormatter(0, 0);
    return format(formatter.get(), amount);
}

}  // namespace ZNTDesignSystem
