#pragma once

#include "platform/core/Url.h"
#include "platform/storage/Bundle.h"

#include <map>
#include <optional>
#include <string>

namespace quorva {

// The query of a URL as a map: a later item replaces an earlier one of the same name, an item
// without value removes its name. Absent when the URL has no query at all (an empty query
// gives an empty map).
std::optional<std::map<std::string, std::string>> queryParameters(const platform::Url& url);

// Whether the URL's scheme is declared, exactly and case-sensitively, in the first entry of the
// bundle's "CFBundleURLTypes".
bool isAppURLScheme(const platform::Url& url, const platform::Bundle& bundle = platform::Bundle::main());

}  // namespace quorva
