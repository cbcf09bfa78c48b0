/*
 * Declares the text styles as plain enum values and keeps their looks apart, behind free
 * functions. A caller picks a style, or finds one by name with fromRawValue, then asks attributes
 * for the face, size and scaling category to draw with. allCases lists the styles for code that
 * walks them, including the name lookup.
 */
#pragma once

#include "designsystem/core/ZNTFont.h"

#include <array>
#include <optional>
#include <string_view>

namespace ZNTDesignSystem {

// The text-size category a style scales with when the user enlarges text.
enum class ZNTRelativeTextStyle {
    body,
    callout,
    caption1,
    caption2,
    footnote,
    headline,
    subheadline,
    largeTitle,
    title1,
    title2,
    title3,
};

// The design system's text styles: face, point size and relative style; the raw value is
// the case name, letter for letter.
enum class ZNTTextStyle2 {
    title_blackItalic_40,
    title_blackItalic_24,
    title_blackItalic_18,
    title_blackItalic_16,
    title_blackItalic_14,
    title_blackItalic_12,
    title_blackItalic_9,
    text_extrabold_14,
    text_bold_18,
    text_bold_16,
    text_semiBold_16,
    text_medium_16,
    text_bold_15,
    text_semibold_15,
    text_medium_15,
    text_bold_14,
    text_semiBold_14,
    text_medium_14,
    text_bold_12,
    text_semiBold_12,
    text_medium_12,
    text_regular_12,
    text_bold_10,
    text_semiBold_10,
    text_medium_10,
    text_regular_10,
    text_bold_8,
    text_medium_8,
    cote_heavyItalic_13,
    arjel_regular_11,
};

// A plain aggregate returned by value and filled by position, so the order of the fields matters.
// The size is the style's base size; relativeStyle only names the category and does no scaling
// itself.
struct ZNTTextStyle2Attributes {
    ZNTFont face;
    double size;
    ZNTRelativeTextStyle relativeStyle;
};

namespace ZNTTextStyles2 {

// The count is written by hand and must follow the enum. Too many entries fail to compile, but too
// few leave zero-valued ones at the end, which read as title_blackItalic_40 again. A style left
// out of the list cannot be found by name.
inline constexpr std::array<ZNTTextStyle2, 30> allCases = {
    ZNTTextStyle2::title_blackItalic_40,
    ZNTTextStyle2::title_blackItalic_24,
    ZNTTextStyle2::title_blackItalic_18,
    ZNTTextStyle2::title_blackItalic_16,
    ZNTTextStyle2::title_blackItalic_14,
    ZNTTextStyle2::title_blackItalic_12,
    ZNTTextStyle2::title_blackItalic_9,
    ZNTTextStyle2::text_extrabold_14,
    ZNTTextStyle2::text_bold_18,
    ZNTTextStyle2::text_bold_16,
    ZNTTextStyle2::text_semiBold_16,
    ZNTTextStyle2::text_medium_16,
    ZNTTextStyle2::text_bold_15,
    ZNTTextStyle2::text_semibold_15,
    ZNTTextStyle2::text_medium_15,
    ZNTTextStyle2::text_bold_14,
    ZNTTextStyle2::text_semiBold_14,
    ZNTTextStyle2::text_medium_14,
    ZNTTextStyle2::text_bold_12,
    ZNTTextStyle2::text_semiBold_12,
    ZNTTextStyle2::text_medium_12,
    ZNTTextStyle2::text_regular_12,
    ZNTTextStyle2::text_bold_10,
    ZNTTextStyle2::text_semiBold_10,
    ZNTTextStyle2::text_medium_10,
    ZNTTextStyle2::text_regular_10,
    ZNTTextStyle2::text_bold_8,
    ZNTTextStyle2::text_medium_8,
    ZNTTextStyle2::cote_heavyItalic_13,
    ZNTTextStyle2::arjel_regular_11,
};

std::string_view rawValue(ZNTTextStyle2 style);
// The match is exact and case-sensitive; nullopt means that no listed style has this name.
std::optional<ZNTTextStyle2> fromRawValue(std::string_view name);
// Gives a result for any value: one outside the enum gets regular Montserrat at 12 with the body
// category.
ZNTTextStyle2Attributes attributes(ZNTTextStyle2 style);

}  // namespace ZNTTextStyles2
}  // namespace ZNTDesignSystem
