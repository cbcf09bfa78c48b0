#pragma once

#include "app/Navigation/AppCoordinator.h"
#include "app/Navigation/AppScreenFactory.h"
#include "platform/ui/Window.h"

#include <memory>

namespace quorva {

// The navigation of the running program: the app coordinator on the platform window, with
// the platform tab bar, the shared stand-in screens and the stand-in child coordinators of
// the features not built yet. The splash stand-in hands over to home at once.
class DesktopNavigation {
public:
    // The plain collaborators the composition root resolves; the window, system, factory
    // and screens are made here.
    struct Inputs {
        std::shared_ptr<PrivacyUseCaseProtocol> privacyUseCase;
        std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<OnboardingUseCaseProtocol> onboardingUseCase;
        std::shared_ptr<AppCoordinatorEnvironmentProtocol> environment;
        std::shared_ptr<DarkModeUseCaseProtocol> darkModeUseCase;
        std::shared_ptr<KOWUseCaseProtocol> kowUseCase;
        std::shared_ptr<MyBetsUseCaseProtocol> myBetsUseCase;
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    DesktopNavigation(platform::ui::Window& window, Inputs inputs);

    const std::shared_ptr<AppCoordinator>& coordinator() const { return m_coordinator; }
    // Features register their screens here to replace the stand-ins.
    AppScreenFactory& screens() { return *m_screens; }

private:
    std::shared_ptr<AppScreenFactory> m_screens = std::make_shared<AppScreenFactory>();
    std::shared_ptr<AppCoordinator> m_coordinator;
};

}  // namespace quorva
