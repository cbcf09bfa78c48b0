#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/Navigation/AppCoordinator.h"
#include "app/Navigation/AppScreenFactory.h"

#include <memory>

namespace quorva {

// The live-score and the forum notification settings, their pop-ins leading through
// `coordinator` to the system's settings or the cookie settings.
void registerNotificationSettingsScreens(AppScreenFactory& screens, const AppEnvironment& environment,
                                         std::weak_ptr<AppCoordinator> coordinator);

}  // namespace quorva
