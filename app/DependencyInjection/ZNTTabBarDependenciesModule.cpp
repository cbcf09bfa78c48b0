/*
 * Registers the recipe for a tab bar presenter: a factory resolves seven services through the
 * locator, gathers them in one Dependencies value and moves that into a new shared presenter.
 */
#include "app/DependencyInjection/ZNTTabBarDependenciesModule.h"

#include "app/Navigation/TabBar/ZNTTabBarPresenter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void ZNTTabBarDependenciesModule::registerDependencies() {
    // The require calls sit inside the lambda, so they run when it is called, not during this
    // registration.
    ServiceLocator::registerTransient<ZNTTabBarPresenterProtocol>([] {
        ZNTTabBarPresenter::Dependencies dependencies;
        dependencies.appRatingUseCase = require<AppRatingUseCaseProtocol>();
        dependencies.appRatingTrackingUseCase = require<AppRatingTrackingUseCaseProtocol>();
        dependencies.emailService = require<EmailServiceProtocol>();
        dependencies.obsolescenceUseCase = require<ObsolescenceUseCaseProtocol>();
        dependencies.configurationUseCase = require<ConfigurationUseCaseProtocol>();
        dependencies.kowUseCase = require<KOWUseCaseProtocol>();
        dependencies.kowTrackingUseCase = require<KOWTrackingUseCaseProtocol>();
        return std::make_shared<ZNTTabBarPresenter>(std::move(dependencies));
    });
}

}  // namespace quorva
