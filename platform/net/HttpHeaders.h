#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Header fields in the order they go on the wire (or came off it). Names keep their
// spelling; every lookup ignores case, as HTTP does.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

bool headerNamesEqual(std::string_view a, std::string_view b);

// The value of the first field with that name.
std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name);

// Replaces every field of that name by one field with the value, kept at the place of
// the first one (or appended when there was none).
void setHeader(HttpHeaders& headers, std::string_view name, std::string value);

void removeHeader(HttpHeaders& headers, std::string_view name);

}  // namespace platform
