#pragma once

#include "platform/core/Url.h"
#include "platform/storage/Bundle.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// The query of a URL as a map: a later item replaces an earlier one of the same name, an item
// without value removes its name. Absent when the URL has no query at all (an empty query
// gives an empty map).
std::optional<std::map<std::string, std::string>> queryParameters(const platform::Url& url);

// Whether the URL's scheme is declared, exactly and case-sensitively, in the first entry of the
// bundle's "CFBundleURLTypes".
bool isAppURLScheme(const platform::Url& url, const platform::Bundle& bundle = platform::Bundle::main());

// The URL as a log line may show it: without its query and fragment, which may carry
// identifiers, and cut to a bounded length.
std::string loggableUrl(std::string_view text);
inline std::string loggableUrl(const platform::Url& url) { return loggableUrl(url.absoluteString()); }

}  // namespace quorva
