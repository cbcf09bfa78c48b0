#pragma once

#include <string>
#include <string_view>

namespace ZNTDesignSystem {

// Upper case by the rules of a locale ("décembre" -> "DÉCEMBRE" in "fr_FR"), UTF-8 in and out.
std::string uppercased(std::string_view text, const char* localeId);

}  // namespace ZNTDesignSystem
