/*
 * Upper-cases whole strings through ICU rather than byte by byte, so accented letters and
 * length-changing mappings ("ß" to "SS") work.
 */
#include "designsystem/core/TextCase.h"

#include "designsystem/core/IcuText.h"

#include <unicode/locid.h>

namespace ZNTDesignSystem {

std::string uppercased(std::string_view text, const char* localeId) {
    auto unicode = IcuText::fromUtf8(text);
    unicode.toUpper(icu::Locale(localeId));
    return IcuText::toUtf8(unicode);
}

}  // namespace ZNTDesignSystem
