/*
 * Creates the chain first, puts it into the presenter's dependencies, then hands the presenter to
 * the screen, so two calls share no chain and no presenter.
 */
#include "app/Feature/SplashScreen/Presentation/SplashScreenBuilder.h"

namespace quorva {

std::shared_ptr<SplashScreenViewController> makeSplashScreen(SplashScreenCollaborators collaborators) {
    collaborators.presenter.splashScreenUseCase =
        std::make_shared<SplashScreenOrchestrationUseCase>(std::move(collaborators.orchestration));
    auto presenter = std::make_shared<SplashScreenPresenter>(std::move(collaborators.presenter));
    return std::make_shared<SplashScreenViewController>(std::move(presenter), std::move(collaborators.services));
}

}  // namespace quorva
