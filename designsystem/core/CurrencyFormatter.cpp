/*
 * Writes euro amounts as French text, trying a light writer first and ICU when that gives an empty
 * string. The ICU formatters are built together on first need, one for each minimum number of
 * decimals, and are then shared without a lock. Callers choose the minimum per call, while the
 * maximum stays at two. Whole-euro text takes another path, through NumberFormatter.
 */
#include "designsystem/core/CurrencyFormatter.h"

#include "designsystem/core/FrenchDecimalWriter.h"
#include "designsystem/core/IcuText.h"
#include "designsystem/core/NumberFormatter.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <array>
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
    // Both grouping symbols are replaced, so the separator is the same whichever one ICU reads for
    // a currency.
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, icu::UnicodeString(u" "));
    auto formatter = icu::number::NumberFormatter::withLocale(locale)
                         .unit(icu::CurrencyUnit(u"EUR", status))
                         .precision(icu::number::Precision::minMaxFraction(minimumFractionDigits, maximumFractionDigits))
                         .roundingMode(UNUM_ROUND_HALFEVEN)
                         .symbols(symbols);
    // Catches a failure from building the currency unit.
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return std::make_unique<LocalizedNumberFormatter>(std::move(formatter));
}

std::optional<std::string> format(const LocalizedNumberFormatter* formatter, double amount) {
    // Infinity and NaN have no amount to show, and a formatter that could not be built is null;
    // both give an absent result.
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
        // The index is the minimum number of decimals: for 12.5, entries 0 and 1 give "12,5" and
        // entry 2 gives "12,50". The static is initialised once even when threads race to it.
        std::array<std::unique_ptr<LocalizedNumberFormatter>, CurrencyFormatter::kMaximumFractionDigits + 1> all;
        for (int digits = 0; digits <= CurrencyFormatter::kMaximumFractionDigits; ++digits) {
            all[static_cast<size_t>(digits)] = makeFormatter(digits, CurrencyFormatter::kMaximumFractionDigits);
        }
        return all;
    }();
    // Keeps the index inside the array whatever the caller asks: -1 becomes 0 and 5 becomes 2.
    const int digits = std::clamp(minimumFractionDigits, 0, CurrencyFormatter::kMaximumFractionDigits);
    return formatters[static_cast<size_t>(digits)].get();
}

}  // namespace

std::optional<std::string> CurrencyFormatter::string(double amount, int minimumFractionDigits) {
    const int digits = std::clamp(minimumFractionDigits, 0, kMaximumFractionDigits);
    // Grouping and sign spacing must match the ICU path, or the same screen could mix two styles.
    if (std::string text = FrenchDecimalWriter::write(amount, digits, kMaximumFractionDigits, " ", "\u00a0€"); !text.empty()) {
        return text;
    }
    return format(currencyFormatter(minimumFractionDigits), amount);
}

std::optional<std::string> CurrencyFormatter::stringDroppingWholeCents(double amount) {
    // 12.0 is whole and gives "12 €"; 12.5 is not and gives "12,50 €". The finite test is needed
    // because the floor of infinity equals infinity.
    const bool whole = std::isfinite(amount) && std::floor(amount) == amount;
    return string(amount, whole ? 0 : kMaximumFractionDigits);
}

std::optional<std::string> ShortCurrencyFormatter::string(double amount) {
    return NumberFormatter::euroNoDecimals().string(amount);
}

}  // namespace ZNTDesignSystem
