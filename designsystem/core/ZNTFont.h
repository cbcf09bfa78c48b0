#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ZNTDesignSystem {

// The app's typefaces; the raw value is the face's PostScript name and its font file's name.
enum class ZNTFont {
    velmoraBlackItalic,
    velmoraCompactBlackItalic,
    velmoraCotesHeavyItalic,
    velmoraExtendedBlackItalic,
    montserratBold,
    montserratExtraBold,
    montserratMedium,
    montserratRegular,
    montserratSemiBold,
    montserratSemiBoldItalic,
    oswaldRegular,
};

namespace ZNTFonts {

inline constexpr std::array<ZNTFont, 11> allCases = {
    ZNTFont::velmoraBlackItalic,  ZNTFont::velmoraCompactBlackItalic, ZNTFont::velmoraCotesHeavyItalic,
    ZNTFont::velmoraExtendedBlackItalic, ZNTFont::montserratBold, ZNTFont::montserratExtraBold,
    ZNTFont::montserratMedium,    ZNTFont::montserratRegular,         ZNTFont::montserratSemiBold,
    ZNTFont::montserratSemiBoldItalic, ZNTFont::oswaldRegular,
};

std::string_view rawValue(ZNTFont font);
// Exact, case-sensitive match of the PostScript name.
std::optional<ZNTFont> fromRawValue(std::string_view postScriptName);
// "ttf" for Montserrat-Regular and Oswald-Regular, "otf" for the others.
std::string_view fileExtension(ZNTFont font);

}  // namespace ZNTFonts
}  // namespace ZNTDesignSystem
