/*
 * Builds the styled bet lines and pool titles, and the percentage and amount texts, for code
 * screens. The functions keep no state, so they can be called in any order. Absent or too small
 * values become a placeholder text instead of a number.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTextFormatter.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"

#include "designsystem/core/NumberFormatter.h"

#include <cmath>

namespace quorva::MyQRCodesTextFormatter {

namespace {

// Where the `count`-th code point of a UTF-8 text starts (its size when shorter).
std::size_t codePointOffset(const std::string& text, std::size_t count) {
    // Steps over a lead byte, then its continuation bytes (10xxxxxx), so a cut never splits a
    // character: for "é1" and a count of 1 the offset is 2.
    std::size_t offset = 0;
    for (std::size_t seen = 0; offset < text.size() && seen < count; ++seen) {
        ++offset;
        while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) ++offset;
    }
    return offset;
}

}  // namespace

CartStyledText oddsBettingBetLine(std::int64_t indexList, const std::string& marketLabel, const std::string& outcome) {
    return CartStyledText{{{"N°" + std::to_string(indexList), ZNTTextStyle::m_11_semibold_darkblue},
                           {" " + marketLabel + "\u00a0: ", ZNTTextStyle::m_14_semibold_darkblue},
                           {outcome, ZNTTextStyle::m_14_semibold_darkgreen}}};
}

CartStyledText boostedOddsBetLine(std::int64_t indexList, const std::string& marketTypeLabel,
                                  const std::vector<std::string>& outcomes) {
    std::string joined;
    // The separator depends on what is already joined, so "1" and "N" give "1, N" with no leading
    // comma.
    for (const auto& outcome : outcomes) joined += (joined.empty() ? "" : ", ") + outcome;
    return CartStyledText{{{"N°" + std::to_string(indexList) + "  ", ZNTTextStyle::m_11_semibold_darkblue},
                           {marketTypeLabel + " : ", ZNTTextStyle::m_14_semibold_darkblue},
                           {joined, ZNTTextStyle::m_14_semibold_darkgreen}}};
}

CartStyledText tombraSportTitle(const std::string& label) {
    // The pool game's brand word, "Tombra", in green.
    const std::size_t split = codePointOffset(label, 6);
    // With six code points or fewer nothing would follow the green part, so the label stays whole
    // in dark blue; "Tombra 7" splits into "Tombra" and " 7".
    if (split >= label.size()) return CartStyledText{{{label, ZNTTextStyle::m_14_bold_darkblue}}};
    return CartStyledText{{{label.substr(0, split), ZNTTextStyle::m_14_bold_darkgreen},
                           {label.substr(split), ZNTTextStyle::m_14_bold_darkblue}}};
}

std::string percentText(const std::optional<double>& value) {
    if (!value || !std::isfinite(*value) || *value <= 0.000001) return "--";
    const double rounded = std::round(*value * 100.0) / 100.0;
    return ZNTDesignSystem::NumberFormatter::decimalUpToTwoDigits().string(rounded).value_or("--");
}

double roundedDownToCents(double value) {
    if (!std::isfinite(value)) return value;
    // Without the addition, 0.29 * 100 falls just under 29 in binary and would be cut to 0.28;
    // 3.459 still gives 3.45.
    return std::floor((value + 0.0000001) * 100.0) / 100.0;
}

std::string moneyAbove(const std::optional<double>& amount, double threshold) {
    // The comparison is strict: an amount equal to the threshold gets the placeholder, and so does
    // NaN.
    return amount && *amount > threshold ? CartFormatting::money(*amount) : CartFormatting::placeholder();
}

}  // namespace quorva::MyQRCodesTextFormatter
