#include "app/Data/Source/Sqlite/SqliteValues.h"

#include <chrono>

namespace quorva {

platform::Date dateFromSeconds(double seconds) {
    return platform::Date{} +
           std::chrono::duration_cast<platform::Date::duration>(std::chrono::duration<double>(seconds));
}

platform::Date dateFromSeconds(std::optional<double> seconds) { return dateFromSeconds(seconds.value_or(0)); }

double secondsSince1970(platform::Date date) { return std::chrono::duration<double>(date.time_since_epoch()).count(); }

}  // namespace quorva
