#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using StoreBytes = std::vector<std::uint8_t>;

// One column value as SQLite holds it: NULL, integer, real, text or blob. Primary keys,
// predicate arguments and migration writes travel in this form.
using StoreValue = std::variant<std::monostate, std::int64_t, double, std::string, StoreBytes>;

enum class ColumnType { integer, real, text, blob };

}  // namespace platform
