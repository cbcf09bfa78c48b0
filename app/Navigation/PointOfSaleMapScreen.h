#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/Navigation/AppScreenFactory.h"

#include <string>

namespace quorva {

// The point-of-sale map, its presenter resolved at each opening; its navigation links open
// through `environment.openUrl`.
void registerPointOfSaleMapScreen(AppScreenFactory& screens, const AppEnvironment& environment);

// Whether a desktop application declares itself the handler of the scheme's links, as the
// freedesktop MIME lists record it.
bool desktopHasSchemeHandler(const std::string& scheme);

}  // namespace quorva
