/*
 * Maps each typeface to its PostScript name and font file extension, and a name back to its
 * typeface. The reverse lookup walks allCases and compares rawValue, so the names are written only
 * once.
 */
#include "designsystem/core/ZNTFont.h"

namespace ZNTDesignSystem::ZNTFonts {

std::string_view rawValue(ZNTFont font) {
    switch (font) {
    case ZNTFont::velmoraBlackItalic: return "Velmora-BlackItalic";
    case ZNTFont::velmoraCompactBlackItalic: return "VelmoraCompact-BlackItalic";
    case ZNTFont::velmoraCotesHeavyItalic: return "VelmoraCotes-HeavyItalic";
    case ZNTFont::velmoraExtendedBlackItalic: return "VelmoraExtended-BlackItalic";
    case ZNTFont::montserratBold: return "Montserrat-Bold";
    case ZNTFont::montserratExtraBold: return "Montserrat-ExtraBold";
    case ZNTFont::montserratMedium: return "Montserrat-Medium";
    case ZNTFont::montserratRegular: return "Montserrat-Regular";
    case ZNTFont::montserratSemiBold: return "Montserrat-SemiBold";
    case ZNTFont::montserratSemiBoldItalic: return "Montserrat-SemiBoldItalic";
    case ZNTFont::oswaldRegular: return "Oswald-Regular";
    }
    // Reached only by a value outside the enumerators, such as a bad cast; the result is then an
    // empty view.
    return {};
}

// A new face must be added to allCases as well as to the switch, or its name will not be found
// here. An empty name gives nullopt, as no listed face has an empty raw value.
std::optional<ZNTFont> fromRawValue(std::string_view postScriptName) {
    for (ZNTFont font : allCases) {
        if (rawValue(font) == postScriptName) {
            return font;
        }
    }
    return std::nullopt;
}

std::string_view fileExtension(ZNTFont font) {
    return (font == ZNTFont::montserratRegular || font == ZNTFont::oswaldRegular) ? "ttf" : "otf";
}

}  // namespace ZNTDesignSystem::ZNTFonts
