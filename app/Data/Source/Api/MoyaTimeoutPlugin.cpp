/*
 * Converts the target's time-out, fractional seconds held in a double, to the request's duration
 * type: 3.0 becomes three seconds.
 */
#include "app/Data/Source/Api/MoyaTimeoutPlugin.h"

#include <chrono>

namespace quorva {

void MoyaTimeoutPlugin::prepare(platform::HttpRequest& request, const ZNTApiTarget& target) const {
    request.timeout = std::chrono::duration_cast<platform::Duration>(
        std::chrono::duration<double>(target.timeoutInterval()));
}

}  // namespace quorva
