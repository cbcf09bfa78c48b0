#pragma once

#include "app/Feature/SplashScreen/Domain/SplashScreenOrchestrationUseCase.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenPresenter.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenViewController.h"

#include <memory>

namespace quorva {

// Everything a splash screen is made of, as the composition root resolves it. The presenter's
// use case is left empty: each screen gets a chain of its own.
struct SplashScreenCollaborators {
    SplashScreenOrchestrationUseCase::Dependencies orchestration;
    SplashScreenPresenter::Dependencies presenter;
    SplashScreenViewController::Services services;
};

// A new start-up chain, presenter and screen: what the coordinator's builder for the splash
// destination returns.
std::shared_ptr<SplashScreenViewController> makeSplashScreen(SplashScreenCollaborators collaborators);

}  // namespace quorva
