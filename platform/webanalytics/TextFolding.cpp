/*
 * Folds UTF-8 text for loose comparison and replaces unwanted characters in it, using ICU. Both
 * functions convert to UTF-16, walk it by code point and convert back. In foldText the order
 * matters: width first, then lower case, then decomposition so that accents become separate marks
 * that can be dropped, then recomposition of what is left.
 */
#include "platform/webanalytics/TextFolding.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace platform {

namespace {

// Full-width ASCII variants and the ideographic space.
UChar32 narrowed(UChar32 c) {
    // The full-width block runs parallel to ASCII from 0x21 on: 0xFF21 becomes 0xFF21 - 0xFF01 +
    // 0x21 = 0x41, the letter A.
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFF01 + 0x21;
    if (c == 0x3000) return 0x20;
    return c;
}

}  // namespace

std::string foldText(std::string_view text, const char* locale) {
    icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (source.isBogus()) return std::string(text);

    icu::UnicodeString narrow;
    for (int32_t i = 0; i < source.length();) {
        const UChar32 c = source.char32At(i);
        narrow.append(narrowed(c));
        // A code point above 0xFFFF takes two UTF-16 units, so the step depends on the character.
        i += U16_LENGTH(c);
    }
    narrow.toLower(icu::Locale(locale));

    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString decomposed = nfd->normalize(narrow, status);
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        // After NFD an e with an acute accent is e plus U+0301, and just the e is kept. Spacing
        // marks are of another category and stay.
        if (u_charType(c) != U_NON_SPACING_MARK) bare.append(c);
        i += U16_LENGTH(c);
    }
    // NFD also splits characters that carry no accent, such as Hangul syllables; NFC joins them
    // again.
    icu::UnicodeString composed = nfc->normalize(bare, status);
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    composed.toUTF8String(out);
    return out;
}

// Each rejected code point yields one replacement and runs are not merged: with nothing kept and
// '_' as replacement, "a, b" becomes "a__b".
std::string replaceNonAlphanumerics(std::string_view text, std::u32string_view kept, char replacement) {
    icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (source.isBogus()) return std::string(text);
    icu::UnicodeString out;
    for (int32_t i = 0; i < source.length();) {
        const UChar32 c = source.char32At(i);
        // Marks are kept so that a letter written as base plus combining accent is not broken up.
        const bool keep = u_isalnum(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0 ||
                          kept.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
        if (keep) {
            out.append(c);
        } else {
            out.append(static_cast<UChar32>(replacement));
        }
        i += U16_LENGTH(c);
    }
    std::string result;
    out.toUTF8String(result);
    return result;
}

}  // namespace platform
