#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/DependencyInjection/DependenciesModule.h"
#include "app/QuorvaSportAppDelegate/QuorvaSportAppDelegate.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// Puts the app together: every dependency module in its fixed order, and the application
// delegate whose services are resolved from the service locator on first use.
class CompositionRoot {
public:
    CompositionRoot() = delete;

    // The toolkit's process-wide set-up steps of the launch.
    struct UserInterfaceSetUp {
        std::function<void()> keyboard;
        std::function<void()> imageCache;
        std::function<void()> animationPlayer;
        std::function<void()> fonts;
    };

    // The modules in the order they register.
    static std::vector<std::unique_ptr<DependenciesModule>> makeModules(const AppEnvironment& environment);
    static void registerModules(const AppEnvironment& environment);

    // The environment must outlive the delegate.
    static std::shared_ptr<QuorvaSportAppDelegate> makeDelegate(const AppEnvironment& environment,
                                                                 UserInterfaceSetUp userInterface);
};

}  // namespace quorva
