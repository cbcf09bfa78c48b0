/*
 * Builds the universe when first asked and again when the hour of `now` changes; a rebuild
 * replaces the object that earlier returned references name.
 */
#include "routes/HourlyUniverse.h"

namespace backend {

const SportsUniverse& HourlyUniverse::at(std::int64_t now, const DatabaseOptions& options) {
    // Integer division drops the part of the hour: 7325 becomes 7200.
    const std::int64_t hour = now / 3600 * 3600;
    if (!m_universe || m_hour != hour) {
        UniverseSettings settings;
        settings.seed = options.seed;
        settings.referenceEpochSeconds = hour;
        settings.profile = options.profile == "small" ? DatabaseProfile::small : DatabaseProfile::large;
        m_universe = SportsUniverse::build(settings);
        m_hour = hour;
    }
    return *m_universe;
}

}  // namespace backend
