#pragma once

#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// Links that change settings from outside the app (consent values, debuggers) are honoured
// only where the project configuration allows it, and only with valid values. Answers why a link is refused, or none when it may go on.
std::optional<std::string> settingLinkRefusal(const AppCoordinatorDestination& destination, bool allowsSettingLinks);

// True for an https address whose host is on the list, compared without case.
bool isHttpsOnAllowedHost(const std::string& address, const std::vector<std::string>& allowedHosts);

}  // namespace quorva
