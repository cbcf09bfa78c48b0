/*
 * Holds the tables behind the text styles: one switch gives a style its name, another gives its
 * face, size and scaling category. Lookup by name has no table of its own; it goes through
 * allCases and compares rawValue. A new style therefore touches the enum, allCases and both
 * switches, and its name does not set its look, since the attributes are written out separately.
 */
#include "designsystem/core/ZNTTextStyle2.h"

namespace ZNTDesignSystem::ZNTTextStyles2 {

// The returned views point at string literals, so they stay valid for the whole run.
std::string_view rawValue(ZNTTextStyle2 style) {
    switch (style) {
    case ZNTTextStyle2::title_blackItalic_40: return "title_blackItalic_40";
    case ZNTTextStyle2::title_blackItalic_24: return "title_blackItalic_24";
    case ZNTTextStyle2::title_blackItalic_18: return "title_blackItalic_18";
    case ZNTTextStyle2::title_blackItalic_16: return "title_blackItalic_16";
    case ZNTTextStyle2::title_blackItalic_14: return "title_blackItalic_14";
    case ZNTTextStyle2::title_blackItalic_12: return "title_blackItalic_12";
    case ZNTTextStyle2::title_blackItalic_9: return "title_blackItalic_9";
    case ZNTTextStyle2::text_extrabold_14: return "text_extrabold_14";
    case ZNTTextStyle2::text_bold_18: return "text_bold_18";
    case ZNTTextStyle2::text_bold_16: return "text_bold_16";
    case ZNTTextStyle2::text_semiBold_16: return "text_semiBold_16";
    case ZNTTextStyle2::text_medium_16: return "text_medium_16";
    case ZNTTextStyle2::text_bold_15: return "text_bold_15";
    // Written with a small b, unlike text_semiBold_16, text_semiBold_14 and the smaller ones. The
    // lookup compares letter for letter, so "text_semiBold_15" finds nothing.
    case ZNTTextStyle2::text_semibold_15: return "text_semibold_15";
    case ZNTTextStyle2::text_medium_15: return "text_medium_15";
    case ZNTTextStyle2::text_bold_14: return "text_bold_14";
    case ZNTTextStyle2::text_semiBold_14: return "text_semiBold_14";
    case ZNTTextStyle2::text_medium_14: return "text_medium_14";
    case ZNTTextStyle2::text_bold_12: return "text_bold_12";
    case ZNTTextStyle2::text_semiBold_12: return "text_semiBold_12";
    case ZNTTextStyle2::text_medium_12: return "text_medium_12";
    case ZNTTextStyle2::text_regular_12: return "text_regular_12";
    case ZNTTextStyle2::text_bold_10: return "text_bold_10";
    case ZNTTextStyle2::text_semiBold_10: return "text_semiBold_10";
    case ZNTTextStyle2::text_medium_10: return "text_medium_10";
    case ZNTTextStyle2::text_regular_10: return "text_regular_10";
    case ZNTTextStyle2::text_bold_8: return "text_bold_8";
    case ZNTTextStyle2::text_medium_8: return "text_medium_8";
    case ZNTTextStyle2::cote_heavyItalic_13: return "cote_heavyItalic_13";
    case ZNTTextStyle2::arjel_regular_11: return "arjel_regular_11";
    }
    // An integer cast to the enum outside its cases ends here and yields an empty name.
    return {};
}

// A linear search over the 30 styles. An unknown name, an empty one or one in another case gives
// nullopt, leaving the choice of a fallback to the caller.
std::optional<ZNTTextStyle2> fromRawValue(std::string_view name) {
    for (ZNTTextStyle2 style : allCases) {
        if (rawValue(style) == name) {
            return style;
        }
    }
    return std::nullopt;
}

// Each case fills the struct by position: face, size, relative style. Reordering the struct's
// fields would break or change every row.
ZNTTextStyle2Attributes attributes(ZNTTextStyle2 style) {
    using F = ZNTFont;
    using R = ZNTRelativeTextStyle;
    // There is no default label, so a compiler with switch warnings on can point out a style that
    // has no row.
    switch (style) {
    case ZNTTextStyle2::title_blackItalic_40: return {F::velmoraBlackItalic, 40, R::largeTitle};
    case ZNTTextStyle2::title_blackItalic_24: return {F::velmoraBlackItalic, 24, R::title1};
    // Titles of 18 and below all scale as title3; only 40 and 24 have categories of their own.
    case ZNTTextStyle2::title_blackItalic_18: return {F::velmoraBlackItalic, 18, R::title3};
    case ZNTTextStyle2::title_blackItalic_16: return {F::velmoraBlackItalic, 16, R::title3};
    case ZNTTextStyle2::title_blackItalic_14: return {F::velmoraBlackItalic, 14, R::title3};
    case ZNTTextStyle2::title_blackItalic_12: return {F::velmoraBlackItalic, 12, R::title3};
    case ZNTTextStyle2::title_blackItalic_9: return {F::velmoraBlackItalic, 9, R::title3};
    // Bold and extra bold text scales as headline at every size, from 18 down to 8, whereas the
    // lighter weights change category with their size.
    case ZNTTextStyle2::text_extrabold_14: return {F::montserratExtraBold, 14, R::headline};
    case ZNTTextStyle2::text_bold_18: return {F::montserratBold, 18, R::headline};
    case ZNTTextStyle2::text_bold_16: return {F::montserratBold, 16, R::headline};
    // Semi-bold and medium share a category at equal size: callout at 16, subheadline at 15 and
    // 14, caption1 at 12, caption2 at 10. So text_bold_12 and text_medium_12 start at the same
    // size but follow different scaling categories.
    case ZNTTextStyle2::text_semiBold_16: return {F::montserratSemiBold, 16, R::callout};
    case ZNTTextStyle2::text_medium_16: return {F::montserratMedium, 16, R::callout};
    case ZNTTextStyle2::text_bold_15: return {F::montserratBold, 15, R::headline};
    case ZNTTextStyle2::text_semibold_15: return {F::montserratSemiBold, 15, R::subheadline};
    case ZNTTextStyle2::text_medium_15: return {F::montserratMedium, 15, R::subheadline};
    case ZNTTextStyle2::text_bold_14: return {F::montserratBold, 14, R::headline};
    case ZNTTextStyle2::text_semiBold_14: return {F::montserratSemiBold, 14, R::subheadline};
    case ZNTTextStyle2::text_medium_14: return {F::montserratMedium, 14, R::subheadline};
    case ZNTTextStyle2::text_bold_12: return {F::montserratBold, 12, R::headline};
    case ZNTTextStyle2::text_semiBold_12: return {F::montserratSemiBold, 12, R::caption1};
    case ZNTTextStyle2::text_medium_12: return {F::montserratMedium, 12, R::caption1};
    case ZNTTextStyle2::text_regular_12: return {F::montserratRegular, 12, R::caption1};
    case ZNTTextStyle2::text_bold_10: return {F::montserratBold, 10, R::headline};
    case ZNTTextStyle2::text_semiBold_10: return {F::montserratSemiBold, 10, R::caption2};
    case ZNTTextStyle2::text_medium_10: return {F::montserratMedium, 10, R::caption2};
    case ZNTTextStyle2::text_regular_10: return {F::montserratRegular, 10, R::caption2};
    case ZNTTextStyle2::text_bold_8: return {F::montserratBold, 8, R::headline};
    // The smallest medium text keeps the caption2 category of size 10.
    case ZNTTextStyle2::text_medium_8: return {F::montserratMedium, 8, R::caption2};
    case ZNTTextStyle2::cote_heavyItalic_13: return {F::velmoraCotesHeavyItalic, 13, R::footnote};
    // The one style set in Oswald, and the one case here that scales as body.
    case ZNTTextStyle2::arjel_regular_11: return {F::oswaldRegular, 11, R::body};
    }
    // Fallback for values outside the enum, so that callers still get a usable face and size. It
    // is close to text_regular_12 but scales as body instead of caption1.
    return {F::montserratRegular, 12, R::body};
}

}  // namespace ZNTDesignSystem::ZNTTextStyles2
