#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// Value model of stored preferences and of the bundle's information dictionary.
using JsonValue = nlohmann::json;

}  // namespace platform
