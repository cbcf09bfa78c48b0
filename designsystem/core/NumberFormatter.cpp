/*
 * Turns doubles into French text in two stages. FrenchDecimalWriter is tried first and handles
 * ordinary amounts; an empty answer from it sends the value to an ICU formatter that is built on
 * first need and cached in the object. Both stages get the same digit limits, separator and euro
 * setting, so a change to one must be matched in the other or the text will differ with the size
 * of the value.
 */
#include "designsystem/core/NumberFormatter.h"

#include "designsystem/core/FrenchDecimalWriter.h"
#include "designsystem/core/IcuText.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

#include <cmath>

namespace ZNTDesignSystem {

namespace {

// An ordinary space, not the narrow no-break space of the locale; the ICU symbols below must use
// the same one.
constexpr const char* kGroupingSeparator = " ";
constexpr const char* kEuroSuffix = "\u00a0€";

}  // namespace

// Defined here so that the header needs only a forward declaration and its users do not include
// ICU.
struct NumberFormatter::Icu {
    icu::number::LocalizedNumberFormatter formatter;
};

NumberFormatter::NumberFormatter(int minimumFractionDigits, int maximumFractionDigits, bool euros)
    : m_minimumFractionDigits(minimumFractionDigits), m_maximumFractionDigits(maximumFractionDigits), m_euros(euros) {}

// Must stay in this file: destroying the unique_ptr needs the complete Icu type.
NumberFormatter::~NumberFormatter() = default;

// The static local is built once, even when several threads make the first call together. The
// settings equal those of decimalTwoDigits, but each object keeps its own ICU cache.
const NumberFormatter& NumberFormatter::decimalTwoDigitsGrouped() {
    static const NumberFormatter formatter(2, 2, false);
    return formatter;
}

const NumberFormatter& NumberFormatter::decimalTwoDigits() {
    static const NumberFormatter formatter(2, 2, false);
    return formatter;
}

const NumberFormatter& NumberFormatter::decimalUpToTwoDigits() {
    static const NumberFormatter formatter(0, 2, false);
    return formatter;
}

const NumberFormatter& NumberFormatter::integerGrouped() {
    static const NumberFormatter formatter(0, 0, false);
    return formatter;
}

const NumberFormatter& NumberFormatter::euroNoDecimals() {
    static const NumberFormatter formatter(0, 0, true);
    return formatter;
}

const NumberFormatter::Icu* NumberFormatter::icu() const {
    // The once flag guards the write to m_icu from a const method. An early return on an ICU error
    // still counts as done, so m_icu stays null and later calls do not try again.
    std::call_once(m_icuOnce, [this] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale("fr_FR");
        icu::DecimalFormatSymbols symbols(locale, status);
        if (U_FAILURE(status)) return;
        // The locale's own separator between thousands is the narrow no-break space.
        symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, icu::UnicodeString(u" "));
        // Currency formats group with the monetary separator, so setting only the plain one would
        // leave euro amounts with the locale's space.
        symbols.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, icu::UnicodeString(u" "));
        symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, icu::UnicodeString(u","));
        auto formatter = icu::number::NumberFormatter::withLocale(locale)
                             .precision(icu::number::Precision::minMaxFraction(m_minimumFractionDigits,
                                                                               m_maximumFractionDigits))
                             .roundingMode(UNUM_ROUND_HALFEVEN)
                             .symbols(symbols);
        // The unit makes ICU place the euro sign by the locale's pattern; the writer gets the sign
        // as a suffix instead.
        if (m_euros) formatter = formatter.unit(icu::CurrencyUnit(u"EUR", status));
        if (U_FAILURE(status)) return;
        m_icu = std::make_unique<Icu>(Icu{std::move(formatter)});
    });
    return m_icu.get();
}

std::optional<std::string> NumberFormatter::string(double value) const {
    if (!std::isfinite(value)) return std::nullopt;
    // With at most two decimals in these formats, only magnitudes of 1e15 or more come back empty.
    // Ties go to the even digit: at two decimals 0.125 gives "0,12" and 0.375 gives "0,38".
    if (std::string text = FrenchDecimalWriter::write(value, m_minimumFractionDigits, m_maximumFractionDigits,
                                                      kGroupingSeparator, m_euros ? kEuroSuffix : "");
        !text.empty()) {
        return text;
    }
    const Icu* formatter = icu();
    if (!formatter) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter->formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status)) return std::nullopt;
    return IcuText::toUtf8(text);
}

}  // namespace ZNTDesignSystem
