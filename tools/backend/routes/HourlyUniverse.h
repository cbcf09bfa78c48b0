#pragma once

#include "BackendOptions.h"
#include "generator/SportsUniverse.h"

#include <cstdint>
#include <optional>

namespace backend {

// The offer that answers point into: built on the hour of `now` with the database routes' seed
// and profile, so they name the same events as the files served that hour; kept until the hour
// changes. Not locked: its owner's lock guards it.
class HourlyUniverse {
public:
    const SportsUniverse& at(std::int64_t now, const DatabaseOptions& options);

private:
    std::optional<std::int64_t> m_hour;
    std::optional<SportsUniverse> m_universe;
};

}  // namespace backend
