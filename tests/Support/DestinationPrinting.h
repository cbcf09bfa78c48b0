#pragma once

#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"

#include <optional>
#include <ostream>

// Failures show destinations as the app describes them; found by argument-dependent lookup.
namespace quorva::AppDestination {
inline void PrintTo(const AppCoordinatorDestination& destination, std::ostream* out) { *out << describe(destination); }
}  // namespace quorva::AppDestination
