#pragma once

#include "app/Data/Source/Sqlite/SqliteDatabase.h"
#include "platform/core/Clock.h"

#include <optional>
#include <vector>

namespace quorva {

// The databases keep dates as seconds since 1970; these convert at the edge of a query.
// Seconds no date can hold read as the epoch, as a NULL does.
platform::Date dateFromSeconds(double seconds);
// The epoch when the column was NULL.
platform::Date dateFromSeconds(std::optional<double> seconds);
double secondsSince1970(platform::Date date);

// Binds every identifier of `identifiers`, in order, after the arguments already there (for
// the placeholders of an "IN (...)").
template <typename Identifiers>
void appendIdentifiers(std::vector<SqlArgument>& arguments, const Identifiers& identifiers) {
    for (const auto& identifier : identifiers) arguments.emplace_back(identifier);
}

}  // namespace quorva
