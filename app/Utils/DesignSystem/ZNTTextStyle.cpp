/*
 * Holds the tables behind the app's text styles: one gives each style its name as text, the other
 * its font face, size and colour. fromRawValue has no table of its own; it searches the first one
 * backwards, so a name is written once for both directions. The two switches list the same styles
 * in the same order, and a new style needs a case in both as well as a place in allCases. Nothing
 * here loads a font or a colour: the results only describe them. There is no shared state, so
 * calls may come in any order.
 */
#include "app/Utils/DesignSystem/ZNTTextStyle.h"

namespace quorva::ZNTTextStyles {

// Gives the enumerator's own spelling. The views point at string literals, which live as long as
// the program, so callers may keep them. Styles are also chosen by this text, as
// ZNTTextField::setStyle does, so changing a string breaks callers that pass the old one even
// though everything still compiles.
std::string_view rawValue(ZNTTextStyle style) {
    // There is no default label, which lets compilers that check switches over enums warn when a
    // style has no case.
    switch (style) {
    case ZNTTextStyle::m_16_medium_white: return "m_16_medium_white";
    case ZNTTextStyle::m_16_semibold_white: return "m_16_semibold_white";
    case ZNTTextStyle::m_16_semibold_darkblue: return "m_16_semibold_darkblue";
    case ZNTTextStyle::m_16_bold_blue: return "m_16_bold_blue";
    case ZNTTextStyle::m_16_bold_darkblue: return "m_16_bold_darkblue";
    case ZNTTextStyle::m_14_extrabold_blue: return "m_14_extrabold_blue";
    case ZNTTextStyle::m_14_extrabold_onsecondary: return "m_14_extrabold_onsecondary";
    case ZNTTextStyle::m_14_extrabold_white: return "m_14_extrabold_white";
    case ZNTTextStyle::m_14_medium_darkblue80: return "m_14_medium_darkblue80";
    case ZNTTextStyle::m_14_bold_darkblue: return "m_14_bold_darkblue";
    case ZNTTextStyle::m_14_semibold_white: return "m_14_semibold_white";
    case ZNTTextStyle::m_14_bold_white: return "m_14_bold_white";
    case ZNTTextStyle::m_14_bold_darkblue80: return "m_14_bold_darkblue80";
    case ZNTTextStyle::m_14_bold_blue: return "m_14_bold_blue";
    case ZNTTextStyle::m_14_semibold_blue: return "m_14_semibold_blue";
    case ZNTTextStyle::m_14_bold_darkblue50: return "m_14_bold_darkblue50";
    case ZNTTextStyle::m_14_semibold_darkblue: return "m_14_semibold_darkblue";
    case ZNTTextStyle::m_14_semibold_darkgreen: return "m_14_semibold_darkgreen";
    case ZNTTextStyle::m_14_semibold_red: return "m_14_semibold_red";
    case ZNTTextStyle::m_14_semibold_primaryvariant: return "m_14_semibold_primaryvariant";
    case ZNTTextStyle::m_14_semibold_textternary: return "m_14_semibold_textternary";
    case ZNTTextStyle::m_14_semibold_textternaryvariant: return "m_14_semibold_textternaryvariant";
    case ZNTTextStyle::m_14_semibold_ternary: return "m_14_semibold_ternary";
    case ZNTTextStyle::m_14_bold_darkgreen: return "m_14_bold_darkgreen";
    case ZNTTextStyle::m_14_medium_darkblue: return "m_14_medium_darkblue";
    case ZNTTextStyle::m_14_regular_darkblue: return "m_14_regular_darkblue";
    case ZNTTextStyle::m_12_bold_darkblue: return "m_12_bold_darkblue";
    case ZNTTextStyle::m_12_semibold_darkblue: return "m_12_semibold_darkblue";
    case ZNTTextStyle::m_12_semibold_primaryvariant: return "m_12_semibold_primaryvariant";
    case ZNTTextStyle::m_12_medium_darkblue: return "m_12_medium_darkblue";
    case ZNTTextStyle::m_12_bold_blue: return "m_12_bold_blue";
    case ZNTTextStyle::m_12_semibold_blue: return "m_12_semibold_blue";
    case ZNTTextStyle::m_12_semibold_darkblue80: return "m_12_semibold_darkblue80";
    case ZNTTextStyle::m_12_bold_green: return "m_12_bold_green";
    case ZNTTextStyle::m_12_medium_white: return "m_12_medium_white";
    case ZNTTextStyle::m_12_semibold_white: return "m_12_semibold_white";
    case ZNTTextStyle::m_12_medium_darkblue80: return "m_12_medium_darkblue80";
    case ZNTTextStyle::m_11_semibold_darkblue: return "m_11_semibold_darkblue";
    case ZNTTextStyle::m_11_semibold_primaryvariant: return "m_11_semibold_primaryvariant";
    case ZNTTextStyle::m_11_bold_white: return "m_11_bold_white";
    case ZNTTextStyle::m_10_medium_darkblue: return "m_10_medium_darkblue";
    case ZNTTextStyle::m_10_medium_darkblue80: return "m_10_medium_darkblue80";
    case ZNTTextStyle::m_10_medium_combiorange: return "m_10_medium_combiorange";
    case ZNTTextStyle::m_10_semibold_darkblue: return "m_10_semibold_darkblue";
    case ZNTTextStyle::m_10_semibold_lightblue: return "m_10_semibold_lightblue";
    case ZNTTextStyle::m_10_semibold_primaryvariant: return "m_10_semibold_primaryvariant";
    case ZNTTextStyle::m_10_semibold_white: return "m_10_semibold_white";
    case ZNTTextStyle::m_10_semibold_blue: return "m_10_semibold_blue";
    case ZNTTextStyle::m_10_semibold_textternary: return "m_10_semibold_textternary";
    case ZNTTextStyle::m_10_bold_ternary: return "m_10_bold_ternary";
    case ZNTTextStyle::m_10_bold_textternaryvariant: return "m_10_bold_textternaryvariant";
    case ZNTTextStyle::m_8_medium_darkblue: return "m_8_medium_darkblue";
    case ZNTTextStyle::m_8_bold_white: return "m_8_bold_white";
    case ZNTTextStyle::f_16_black_white: return "f_16_black_white";
    case ZNTTextStyle::f_16_black_darkblue: return "f_16_black_darkblue";
    case ZNTTextStyle::f_14_black_darkblue: return "f_14_black_darkblue";
    case ZNTTextStyle::f_14_black_green: return "f_14_black_green";
    case ZNTTextStyle::f_14_black_white: return "f_14_black_white";
    case ZNTTextStyle::f_14_black_red: return "f_14_black_red";
    case ZNTTextStyle::f_12_black_green: return "f_12_black_green";
    case ZNTTextStyle::f_12_black_darkblue: return "f_12_black_darkblue";
    case ZNTTextStyle::f_12_black_white: return "f_12_black_white";
    // The capital W matters: the search by name compares exactly, so "f_9_black_contentwhite"
    // finds nothing.
    case ZNTTextStyle::f_9_black_contentWhite: return "f_9_black_contentWhite";
    case ZNTTextStyle::o_11_regular_black: return "o_11_regular_black";
    case ZNTTextStyle::f_14_cotes_darkblue: return "f_14_cotes_darkblue";
    case ZNTTextStyle::m_20_semibold_black: return "m_20_semibold_black";
    case ZNTTextStyle::m_16_medium_black: return "m_16_medium_black";
    case ZNTTextStyle::m_14_regular_black: return "m_14_regular_black";
    case ZNTTextStyle::m_14_bold_black: return "m_14_bold_black";
    case ZNTTextStyle::m_10_bold_black: return "m_10_bold_black";
    case ZNTTextStyle::m_10_regular_white: return "m_10_regular_white";
    case ZNTTextStyle::m_10_regular_black: return "m_10_regular_black";
    case ZNTTextStyle::fc_116_blackitalic_white: return "fc_116_blackitalic_white";
    case ZNTTextStyle::fc_50_blackitalic_white: return "fc_50_blackitalic_white";
    case ZNTTextStyle::fc_35_blackitalic_white: return "fc_35_blackitalic_white";
    case ZNTTextStyle::fc_20_blackitalic_white: return "fc_20_blackitalic_white";
    case ZNTTextStyle::fc_16_blackitalic_white: return "fc_16_blackitalic_white";
    case ZNTTextStyle::fc_15_blackitalic_black: return "fc_15_blackitalic_black";
    case ZNTTextStyle::f_20_blackitalic_green: return "f_20_blackitalic_green";
    }
    // Reached only by a value with no case above, such as an integer cast to the enum; the result
    // is an empty view.
    return {};
}

// Walks the styles and compares each one's name with the given text. For "m_8_bold_white" it
// passes the styles before it and returns m_8_bold_white. The scan is linear with a switch per
// step, which suits occasional lookups by name better than use in a tight loop.
std::optional<ZNTTextStyle> fromRawValue(std::string_view name) {
    // Only styles listed in allCases can be found, even when rawValue knows their name.
    for (ZNTTextStyle style : allCases) {
        // Compares whole strings with case, without trimming, so a stray space is enough to miss.
        // A listed style that had no case in rawValue would have an empty name and would match
        // empty text.
        if (rawValue(style) == name) {
            return style;
        }
    }
    // An unknown name is an ordinary outcome, left to the caller; ZNTTextField::setStyle answers
    // it by clearing its style.
    return std::nullopt;
}

// Describes a style as face, size and colour. The number in the name is the size in every row, and
// the last part of the name points to the colour: m_14_bold_blue gives montserratBold, 14 and
// content_Primary_ZNT. Keep name and row in step when editing, since callers pick a style by its
// name.
ZNTTextStyleAttributes attributes(ZNTTextStyle style) {
    using F = ZNTDesignSystem::ZNTFont;
    using C = ZNTTextStyleColor;
    // Colours given by name are plain strings, so the compiler does not catch a misspelt one. The
    // same colour word leads to the same resource in most rows; the exceptions are noted where
    // they occur.
    switch (style) {
    case ZNTTextStyle::m_16_medium_white: return {F::montserratMedium, 16, C::named("content_White")};
    case ZNTTextStyle::m_16_semibold_white: return {F::montserratSemiBold, 16, C::named("content_White")};
    // Rows ending in darkblue use content_Reverse1, and those ending in darkblue80 use
    // content_Reverse2. The 80 selects another named colour; no opacity is computed here.
    case ZNTTextStyle::m_16_semibold_darkblue: return {F::montserratSemiBold, 16, C::named("content_Reverse1")};
    case ZNTTextStyle::m_16_bold_blue: return {F::montserratBold, 16, C::named("content_Primary_ZNT")};
    case ZNTTextStyle::m_16_bold_darkblue: return {F::montserratBold, 16, C::named("content_Reverse1")};
    case ZNTTextStyle::m_14_extrabold_blue: return {F::montserratExtraBold, 14, C::named("content_Primary_ZNT")};
    // The only row that uses content_Night; the other two extrabold styles differ from it in
    // colour alone.
    case ZNTTextStyle::m_14_extrabold_onsecondary: return {F::montserratExtraBold, 14, C::named("content_Night")};
    case ZNTTextStyle::m_14_extrabold_white: return {F::montserratExtraBold, 14, C::named("content_White")};
    case ZNTTextStyle::m_14_medium_darkblue80: return {F::montserratMedium, 14, C::named("content_Reverse2")};
    case ZNTTextStyle::m_14_bold_darkblue: return {F::montserratBold, 14, C::named("content_Reverse1")};
    case ZNTTextStyle::m_14_semibold_white: return {F::montserratSemiBold, 14, C::named("content_White")};
    case ZNTTextStyle::m_14_bold_white: return {F::montserratBold, 14, C::named("content_White")};
    case ZNTTextStyle::m_14_bold_darkblue80: return {F::montserratBold, 14, C::named("content_Reverse2")};
    case ZNTTextStyle::m_14_bold_blue: return {F::montserratBold, 14, C::named("content_Primary_ZNT")};
    case ZNTTextStyle::m_14_semibold_blue: return {F::montserratSemiBold, 14, C::named("content_Primary_ZNT")};
    // The 50 leads to a background colour used as a text colour, not to a weaker content_Reverse1.
    case ZNTTextStyle::m_14_bold_darkblue50: return {F::montserratBold, 14, C::named("background_Variant_500")};
    case ZNTTextStyle::m_14_semibold_darkblue: return {F::montserratSemiBold, 14, C::named("content_Reverse1")};
    // The darkgreen rows use content_Win, while the green ones use content_Secondary, so the two
    // words are not interchangeable.
    case ZNTTextStyle::m_14_semibold_darkgreen: return {F::montserratSemiBold, 14, C::named("content_Win")};
    case ZNTTextStyle::m_14_semibold_red: return {F::montserratSemiBold, 14, C::named("content_Error")};
    // Each primaryvariant row takes background_Variant_800, which is also the last fallback for
    // link colours in setAttributedText.
    case ZNTTextStyle::m_14_semibold_primaryvariant: return {F::montserratSemiBold, 14, C::named("background_Variant_800")};
    // Shares content_Reverse2 with the darkblue80 rows, so a change to that colour reaches both
    // groups.
    case ZNTTextStyle::m_14_semibold_textternary: return {F::montserratSemiBold, 14, C::named("content_Reverse2")};
    // Despite the similar names, textternary, textternaryvariant and ternary lead to three
    // different colours: content_Reverse2, content_Grey and content_Ternary.
    case ZNTTextStyle::m_14_semibold_textternaryvariant: return {F::montserratSemiBold, 14, C::named("content_Grey")};
    case ZNTTextStyle::m_14_semibold_ternary: return {F::montserratSemiBold, 14, C::named("content_Ternary")};
    case ZNTTextStyle::m_14_bold_darkgreen: return {F::montserratBold, 14, C::named("content_Win")};
    case ZNTTextStyle::m_14_medium_darkblue: return {F::montserratMedium, 14, C::named("content_Reverse1")};
    case ZNTTextStyle::m_14_regular_darkblue: return {F::montserratRegular, 14, C::named("content_Reverse1")};
    case ZNTTextStyle::m_12_bold_darkblue: return {F::montserratBold, 12, C::named("content_Reverse1")};
    case ZNTTextStyle::m_12_semibold_darkblue: return {F::montserratSemiBold, 12, C::named("content_Reverse1")};
    case ZNTTextStyle::m_12_semibold_primaryvariant: return {F::montserratSemiBold, 12, C::named("background_Variant_800")};
    case ZNTTextStyle::m_12_medium_darkblue: return {F::montserratMedium, 12, C::named("content_Reverse1")};
    case ZNTTextStyle::m_12_bold_blue: return {F::montserratBold, 12, C::named("content_Primary_ZNT")};
    case ZNTTextStyle::m_12_semibold_blue: return {F::montserratSemiBold, 12, C::named("content_Primary_ZNT")};
    case ZNTTextStyle::m_12_semibold_darkblue80: return {F::montserratSemiBold, 12, C::named("content_Reverse2")};
    case ZNTTextStyle::m_12_bold_green: return {F::montserratBold, 12, C::named("content_Secondary")};
    case ZNTTextStyle::m_12_medium_white: return {F::montserratMedium, 12, C::named("content_White")};
    case ZNTTextStyle::m_12_semibold_white: return {F::montserratSemiBold, 12, C::named("content_White")};
    case ZNTTextStyle::m_12_medium_darkblue80: return {F::montserratMedium, 12, C::named("content_Reverse2")};
    case ZNTTextStyle::m_11_semibold_darkblue: return {F::montserratSemiBold, 11, C::named("content_Reverse1")};
    case ZNTTextStyle::m_11_semibold_primaryvariant: return {F::montserratSemiBold, 11, C::named("background_Variant_800")};
    case ZNTTextStyle::m_11_bold_white: return {F::montserratBold, 11, C::named("content_White")};
    case ZNTTextStyle::m_10_medium_darkblue: return {F::montserratMedium, 10, C::named("content_Reverse1")};
    case ZNTTextStyle::m_10_medium_darkblue80: return {F::montserratMedium, 10, C::named("content_Reverse2")};
    // The only use of content_Combi in the table.
    case ZNTTextStyle::m_10_medium_combiorange: return {F::montserratMedium, 10, C::named("content_Combi")};
    case ZNTTextStyle::m_10_semibold_darkblue: return {F::montserratSemiBold, 10, C::named("content_Reverse1")};
    // Text in this style takes the colour named background_Disabled, which the button gallery uses
    // as a fill.
    case ZNTTextStyle::m_10_semibold_lightblue: return {F::montserratSemiBold, 10, C::named("background_Disabled")};
    case ZNTTextStyle::m_10_semibold_primaryvariant: return {F::montserratSemiBold, 10, C::named("background_Variant_800")};
    case ZNTTextStyle::m_10_semibold_white: return {F::montserratSemiBold, 10, C::named("content_White")};
    case ZNTTextStyle::m_10_semibold_blue: return {F::montserratSemiBold, 10, C::named("content_Primary_ZNT")};
    case ZNTTextStyle::m_10_semibold_textternary: return {F::montserratSemiBold, 10, C::named("content_Reverse2")};
    case ZNTTextStyle::m_10_bold_ternary: return {F::montserratBold, 10, C::named("content_Ternary")};
    case ZNTTextStyle::m_10_bold_textternaryvariant: return {F::montserratBold, 10, C::named("content_Grey")};
    case ZNTTextStyle::m_8_medium_darkblue: return {F::montserratMedium, 8, C::named("content_Reverse1")};
    case ZNTTextStyle::m_8_bold_white: return {F::montserratBold, 8, C::named("content_White")};
    // In the f_ rows "black" is the weight and the colour comes after it: this is
    // velmoraBlackItalic in content_White. In the m_ rows a final "black" is the colour.
    case ZNTTextStyle::f_16_black_white: return {F::velmoraBlackItalic, 16, C::named("content_White")};
    case ZNTTextStyle::f_16_black_darkblue: return {F::velmoraBlackItalic, 16, C::named("content_Reverse1")};
    case ZNTTextStyle::f_14_black_darkblue: return {F::velmoraBlackItalic, 14, C::named("content_Reverse1")};
    case ZNTTextStyle::f_14_black_green: return {F::velmoraBlackItalic, 14, C::named("content_Secondary")};
    case ZNTTextStyle::f_14_black_white: return {F::velmoraBlackItalic, 14, C::named("content_White")};
    case ZNTTextStyle::f_14_black_red: return {F::velmoraBlackItalic, 14, C::named("content_Error")};
    case ZNTTextStyle::f_12_black_green: return {F::velmoraBlackItalic, 12, C::named("content_Secondary")};
    case ZNTTextStyle::f_12_black_darkblue: return {F::velmoraBlackItalic, 12, C::named("content_Reverse1")};
    case ZNTTextStyle::f_12_black_white: return {F::velmoraBlackItalic, 12, C::named("content_White")};
    case ZNTTextStyle::f_9_black_contentWhite: return {F::velmoraBlackItalic, 9, C::named("content_White")};
    // The only oswaldRegular row, and the only black one that takes a named colour rather than
    // systemBlack.
    case ZNTTextStyle::o_11_regular_black: return {F::oswaldRegular, 11, C::named("content_Arjel")};
    // Uses a face of its own, velmoraCotesHeavyItalic, so it is not interchangeable with
    // f_14_black_darkblue, which has the same size and colour.
    case ZNTTextStyle::f_14_cotes_darkblue: return {F::velmoraCotesHeavyItalic, 14, C::named("content_Reverse1")};
    // From here down to the last row but one, the colours are system black or white instead of
    // named resources.
    case ZNTTextStyle::m_20_semibold_black: return {F::montserratSemiBold, 20, C::systemBlack()};
    case ZNTTextStyle::m_16_medium_black: return {F::montserratMedium, 16, C::systemBlack()};
    case ZNTTextStyle::m_14_regular_black: return {F::montserratRegular, 14, C::systemBlack()};
    case ZNTTextStyle::m_14_bold_black: return {F::montserratBold, 14, C::systemBlack()};
    case ZNTTextStyle::m_10_bold_black: return {F::montserratBold, 10, C::systemBlack()};
    // White here is systemWhite, whereas m_10_semibold_white uses content_White; the two can
    // differ if that resource is not pure white.
    case ZNTTextStyle::m_10_regular_white: return {F::montserratRegular, 10, C::systemWhite()};
    case ZNTTextStyle::m_10_regular_black: return {F::montserratRegular, 10, C::systemBlack()};
    // The fc_ rows use the compact face, velmoraCompactBlackItalic. Sizes run from 116 down to 15,
    // and the smallest is the only black one.
    case ZNTTextStyle::fc_116_blackitalic_white: return {F::velmoraCompactBlackItalic, 116, C::systemWhite()};
    case ZNTTextStyle::fc_50_blackitalic_white: return {F::velmoraCompactBlackItalic, 50, C::systemWhite()};
    case ZNTTextStyle::fc_35_blackitalic_white: return {F::velmoraCompactBlackItalic, 35, C::systemWhite()};
    case ZNTTextStyle::fc_20_blackitalic_white: return {F::velmoraCompactBlackItalic, 20, C::systemWhite()};
    case ZNTTextStyle::fc_16_blackitalic_white: return {F::velmoraCompactBlackItalic, 16, C::systemWhite()};
    case ZNTTextStyle::fc_15_blackitalic_black: return {F::velmoraCompactBlackItalic, 15, C::systemBlack()};
    // Starts with f_, not fc_, so it takes the ordinary velmoraBlackItalic face although its name
    // spells out "blackitalic" like the compact rows. Its colour is a named one again.
    case ZNTTextStyle::f_20_blackitalic_green: return {F::velmoraBlackItalic, 20, C::named("content_Secondary")};
    }
    // A value with no case above still gets a usable description, montserratRegular at 12 in
    // system black, so callers need no failure path. A style left out of the switch would
    // therefore show up as small black text rather than as an error.
    return {F::montserratRegular, 12, C::systemBlack()};
}

}  // namespace quorva::ZNTTextStyles
