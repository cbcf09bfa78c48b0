/*
 * Gives screens one closed list of text styles and the way from a style to its look. A
 * ZNTTextStyle value is only a tag: attributes() resolves it to a face, a size and a colour, the
 * colour being a resource name or a system colour. rawValue() and fromRawValue() lead to text and
 * back. allCases repeats the enum by hand for code that walks the styles, such as the gallery, so
 * a new case goes into the enum, the array and the array's size.
 */
#pragma once

#include "designsystem/core/ZNTFont.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// The colour of a text style: a named colour resource, or the system black or white.
struct ZNTTextStyleColor {
    // Scoped, so the factory functions below can reuse the names named, systemBlack and
    // systemWhite; the enumerators of a plain enum would clash with them in the struct's own
    // scope.
    enum class Kind { named, systemBlack, systemWhite };
    Kind kind = Kind::named;
    // A view, not a copy: the characters must outlive each colour that refers to them, which a
    // string literal's do and a temporary std::string's do not.
    std::string_view name;  // the colour resource, for Kind::named

    static constexpr ZNTTextStyleColor named(std::string_view name) { return {Kind::named, name}; }
    static constexpr ZNTTextStyleColor systemBlack() { return {Kind::systemBlack, {}}; }
    static constexpr ZNTTextStyleColor systemWhite() { return {Kind::systemWhite, {}}; }
    // Compares kind and the characters of name, not their address, so separate copies of one
    // resource name give equal colours. The factories leave name empty for the system colours,
    // which keeps those equal too.
    bool operator==(const ZNTTextStyleColor&) const = default;
};

// An aggregate without default values: size is indeterminate in a variable declared without an
// initialiser, so fill the fields with braces, in this order.
struct ZNTTextStyleAttributes {
    ZNTDesignSystem::ZNTFont face;
    double size;
    ZNTTextStyleColor color;
};

// Every face, size and colour the app's screens use; the raw value is the case name.
enum class ZNTTextStyle {
    // Values run from 0 here to 78 for the last case, and inserting a case shifts those after it;
    // the name, not the number, is the form to store.
    m_16_medium_white,
    m_16_semibold_white,
    m_16_semibold_darkblue,
    m_16_bold_blue,
    m_16_bold_darkblue,
    m_14_extrabold_blue,
    m_14_extrabold_onsecondary,
    m_14_extrabold_white,
    m_14_medium_darkblue80,
    m_14_bold_darkblue,
    m_14_semibold_white,
    m_14_bold_white,
    m_14_bold_darkblue80,
    m_14_bold_blue,
    m_14_semibold_blue,
    m_14_bold_darkblue50,
    m_14_semibold_darkblue,
    m_14_semibold_darkgreen,
    m_14_semibold_red,
    m_14_semibold_primaryvariant,
    m_14_semibold_textternary,
    m_14_semibold_textternaryvariant,
    m_14_semibold_ternary,
    m_14_bold_darkgreen,
    m_14_medium_darkblue,
    m_14_regular_darkblue,
    m_12_bold_darkblue,
    m_12_semibold_darkblue,
    m_12_semibold_primaryvariant,
    m_12_medium_darkblue,
    m_12_bold_blue,
    m_12_semibold_blue,
    m_12_semibold_darkblue80,
    m_12_bold_green,
    m_12_medium_white,
    m_12_semibold_white,
    m_12_medium_darkblue80,
    m_11_semibold_darkblue,
    m_11_semibold_primaryvariant,
    m_11_bold_white,
    m_10_medium_darkblue,
    m_10_medium_darkblue80,
    m_10_medium_combiorange,
    m_10_semibold_darkblue,
    m_10_semibold_lightblue,
    m_10_semibold_primaryvariant,
    m_10_semibold_white,
    m_10_semibold_blue,
    m_10_semibold_textternary,
    m_10_bold_ternary,
    m_10_bold_textternaryvariant,
    m_8_medium_darkblue,
    m_8_bold_white,
    f_16_black_white,
    f_16_black_darkblue,
    f_14_black_darkblue,
    f_14_black_green,
    f_14_black_white,
    f_14_black_red,
    f_12_black_green,
    f_12_black_darkblue,
    f_12_black_white,
    f_9_black_contentWhite,
    o_11_regular_black,
    f_14_cotes_darkblue,
    m_20_semibold_black,
    m_16_medium_black,
    m_14_regular_black,
    m_14_bold_black,
    m_10_bold_black,
    m_10_regular_white,
    m_10_regular_black,
    fc_116_blackitalic_white,
    fc_50_blackitalic_white,
    fc_35_blackitalic_white,
    fc_20_blackitalic_white,
    fc_16_blackitalic_white,
    fc_15_blackitalic_black,
    f_20_blackitalic_green,
};

namespace ZNTTextStyles {

// The compiler checks this list in one direction only. A 80th entry without a larger size fails to
// build, but a case added to the enum alone is silently absent from each walk. A size raised
// without a new entry also builds: the spare element becomes value 0, a second m_16_medium_white.
inline constexpr std::array<ZNTTextStyle, 79> allCases = {
    ZNTTextStyle::m_16_medium_white,
    ZNTTextStyle::m_16_semibold_white,
    ZNTTextStyle::m_16_semibold_darkblue,
    ZNTTextStyle::m_16_bold_blue,
    ZNTTextStyle::m_16_bold_darkblue,
    ZNTTextStyle::m_14_extrabold_blue,
    ZNTTextStyle::m_14_extrabold_onsecondary,
    ZNTTextStyle::m_14_extrabold_white,
    ZNTTextStyle::m_14_medium_darkblue80,
    ZNTTextStyle::m_14_bold_darkblue,
    ZNTTextStyle::m_14_semibold_white,
    ZNTTextStyle::m_14_bold_white,
    ZNTTextStyle::m_14_bold_darkblue80,
    ZNTTextStyle::m_14_bold_blue,
    ZNTTextStyle::m_14_semibold_blue,
    ZNTTextStyle::m_14_bold_darkblue50,
    ZNTTextStyle::m_14_semibold_darkblue,
    ZNTTextStyle::m_14_semibold_darkgreen,
    ZNTTextStyle::m_14_semibold_red,
    ZNTTextStyle::m_14_semibold_primaryvariant,
    ZNTTextStyle::m_14_semibold_textternary,
    ZNTTextStyle::m_14_semibold_textternaryvariant,
    ZNTTextStyle::m_14_semibold_ternary,
    ZNTTextStyle::m_14_bold_darkgreen,
    ZNTTextStyle::m_14_medium_darkblue,
    ZNTTextStyle::m_14_regular_darkblue,
    ZNTTextStyle::m_12_bold_darkblue,
    ZNTTextStyle::m_12_semibold_darkblue,
    ZNTTextStyle::m_12_semibold_primaryvariant,
    ZNTTextStyle::m_12_medium_darkblue,
    ZNTTextStyle::m_12_bold_blue,
    ZNTTextStyle::m_12_semibold_blue,
    ZNTTextStyle::m_12_semibold_darkblue80,
    ZNTTextStyle::m_12_bold_green,
    ZNTTextStyle::m_12_medium_white,
    ZNTTextStyle::m_12_semibold_white,
    ZNTTextStyle::m_12_medium_darkblue80,
    ZNTTextStyle::m_11_semibold_darkblue,
    ZNTTextStyle::m_11_semibold_primaryvariant,
    ZNTTextStyle::m_11_bold_white,
    ZNTTextStyle::m_10_medium_darkblue,
    ZNTTextStyle::m_10_medium_darkblue80,
    ZNTTextStyle::m_10_medium_combiorange,
    ZNTTextStyle::m_10_semibold_darkblue,
    ZNTTextStyle::m_10_semibold_lightblue,
    ZNTTextStyle::m_10_semibold_primaryvariant,
    ZNTTextStyle::m_10_semibold_white,
    ZNTTextStyle::m_10_semibold_blue,
    ZNTTextStyle::m_10_semibold_textternary,
    ZNTTextStyle::m_10_bold_ternary,
    ZNTTextStyle::m_10_bold_textternaryvariant,
    ZNTTextStyle::m_8_medium_darkblue,
    ZNTTextStyle::m_8_bold_white,
    ZNTTextStyle::f_16_black_white,
    ZNTTextStyle::f_16_black_darkblue,
    ZNTTextStyle::f_14_black_darkblue,
    ZNTTextStyle::f_14_black_green,
    ZNTTextStyle::f_14_black_white,
    ZNTTextStyle::f_14_black_red,
    ZNTTextStyle::f_12_black_green,
    ZNTTextStyle::f_12_black_darkblue,
    ZNTTextStyle::f_12_black_white,
    ZNTTextStyle::f_9_black_contentWhite,
    ZNTTextStyle::o_11_regular_black,
    ZNTTextStyle::f_14_cotes_darkblue,
    ZNTTextStyle::m_20_semibold_black,
    ZNTTextStyle::m_16_medium_black,
    ZNTTextStyle::m_14_regular_black,
    ZNTTextStyle::m_14_bold_black,
    ZNTTextStyle::m_10_bold_black,
    ZNTTextStyle::m_10_regular_white,
    ZNTTextStyle::m_10_regular_black,
    ZNTTextStyle::fc_116_blackitalic_white,
    ZNTTextStyle::fc_50_blackitalic_white,
    ZNTTextStyle::fc_35_blackitalic_white,
    ZNTTextStyle::fc_20_blackitalic_white,
    ZNTTextStyle::fc_16_blackitalic_white,
    ZNTTextStyle::fc_15_blackitalic_black,
    ZNTTextStyle::f_20_blackitalic_green,
};

// Must not give an empty text: the gallery reads the first character unchecked and sorts the
// styles by it, so changing a case's first letter can move it to the other page.
std::string_view rawValue(ZNTTextStyle style);
// Exact match of the case name; names of the design system's own styles give nothing.
std::optional<ZNTTextStyle> fromRawValue(std::string_view name);
// The result is not optional, so each enumerator needs an answer here, a newly added one included.
ZNTTextStyleAttributes attributes(ZNTTextStyle style);

}  // namespace ZNTTextStyles
}  // namespace quorva
