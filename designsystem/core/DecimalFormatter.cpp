/*
 * Writes plain numbers as French text, first with a light writer and, when that gives an empty
 * string, with ICU. ICU formatters are made on demand for each minimum number of decimals and kept
 * for the process. A mutex guards their map, while formatting runs outside it.
 */
#include "designsystem/core/DecimalFormatter.h"

#include "designsystem/core/FrenchDecimalWriter.h"
#include "designsystem/core/IcuText.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace ZNTDesignSystem {
namespace {

using icu::number::LocalizedNumberFormatter;

std::unique_ptr<LocalizedNumberFormatter> makeFormatter(int minimumFractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("fr_FR");
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) {
        return nullptr;
    }
    symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, icu::UnicodeString(u","));
    // Raised to the minimum when that is larger, because ICU rejects a range whose maximum lies
    // below its minimum.
    const int maximum = std::max(DecimalFormatter::kDefaultMaximumFractionDigits, minimumFractionDigits);
    auto formatter = icu::number::NumberFormatter::withLocale(locale)
                         .precision(icu::number::Precision::minMaxFraction(minimumFractionDigits, maximum))
                         .roundingMode(UNUM_ROUND_HALFEVEN)
                         .symbols(symbols);
    return std::make_unique<LocalizedNumberFormatter>(std::move(formatter));
}

}  // namespace

std::optional<std::string> DecimalFormatter::string(double value, int minimumFractionDigits) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // Also bounds the map below to 16 keys, 0 to 15.
    const int digits = std::clamp(minimumFractionDigits, 0, 15);
    // ICU's own separator between thousands in French, the narrow no-break space.
    const int maximum = std::max(kDefaultMaximumFractionDigits, digits);
    if (std::string text = FrenchDecimalWriter::write(value, digits, maximum, "\u202f"); !text.empty()) return text;
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<LocalizedNumberFormatter>> formatters;
    const LocalizedNumberFormatter* formatter = nullptr;
    {
        std::lock_guard lock(mutex);
        auto& slot = formatters[digits];
        // A formatter that could not be built leaves the slot null, so the next call tries again.
        if (!slot) {
            slot = makeFormatter(digits);
        }
        // The pointer outlives the lock: entries are never removed, and a built formatter is
        // immutable, so threads can share it.
        formatter = slot.get();
    }
    if (!formatter) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter->formatDouble(value, status).toString(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return IcuText::toUtf8(text);
}

}  // namespace ZNTDesignSystem
