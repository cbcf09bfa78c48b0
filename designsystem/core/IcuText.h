/*
 * Converts between UTF-8 strings and ICU's UTF-16 strings, for code that needs ICU but keeps UTF-8
 * at its borders.
 */
#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace ZNTDesignSystem::IcuText {

inline std::string toUtf8(const icu::UnicodeString& text) {
    // toUTF8String appends to its target, so the result starts empty.
    std::string out;
    text.toUTF8String(out);
    return out;
}

inline icu::UnicodeString fromUtf8(std::string_view text) {
    // StringPiece takes a 32-bit length, so the text must stay under 2 GiB.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace ZNTDesignSystem::IcuText
