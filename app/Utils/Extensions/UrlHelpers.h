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

// The web origin of an http or https URL whose host is a host name, as a page's script reads
// `location.origin`: lower-case scheme and host, the port only when not the scheme's own
// ("https://forum.example", "http://127.0.0.1:8080"). Absent for any other URL.
std::optional<std::string> webOrigin(const platform::Url& url);

// The URL as a log line may show it: without its query and fragment, which may carry
// identifiers, and cut to a bounded length.
std::string loggableUrl(std::string_view text);
inline std::string loggableUrl(const platform::Url& url) { return loggableUrl(url.absoluteString()); }

}  // namespace quorva
