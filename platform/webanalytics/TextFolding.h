#pragma once

#include <string>
#include <string_view>

namespace platform {

// Case-, diacritic- and width-insensitive folding of UTF-8 text under a locale: lower case
// by the locale's rules, accents removed, full-width forms mapped to their ordinary forms.
// Text that is not valid UTF-8 comes back unchanged.
std::string foldText(std::string_view text, const char* locale);

// Replaces every code point that is neither a letter, a mark or a digit nor one of `kept`
// by `replacement`. Text that is not valid UTF-8 comes back unchanged.
std::string replaceNonAlphanumerics(std::string_view text, std::u32string_view kept, char replacement);

}  // namespace platform
