#include "app/DependencyInjection/MenuDependencies.h"

#include "app/Feature/Privacy/Presentation/ManageCookiesPresenter.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

namespace {

// The switches show their new position this long before the cookie settings go.
constexpr double kManageCookiesGoBackDelayInSeconds = 0.1;

}  // namespace

void MenuDependencies::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<ManageCookiesPresenterProtocol>([&env] {
        ManageCookiesPresenter::Dependencies dependencies;
        dependencies.privacyUseCase = ServiceLocator::require<PrivacyUseCaseProtocol>();
        dependencies.tagCommanderService = ServiceLocator::require<TagCommanderServiceProtocol>();
        dependencies.batchInstallationId = [tracking = ServiceLocator::require<TrackingServiceProtocol>()]()
            -> std::optional<std::string> {
            const auto batch = tracking->batch();
            return batch ? batch->installationId() : std::nullopt;
        };
        dependencies.goBackDelayInSeconds = kManageCookiesGoBackDelayInSeconds;
        dependencies.mainQueue = env.mainQueue;
        return std::make_shared<ManageCookiesPresenter>(std::move(dependencies));
    });
}

}  // namespace quorva
