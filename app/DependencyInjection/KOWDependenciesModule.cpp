/*
 * Registers two short chains and a presenter, all transient. The use case rests on a repository
 * over the user defaults, and the tracking use case on a repository over analytics. A chain is
 * resolved from the top down when its use case is requested, so the order of registration here is
 * free.
 */
#include "app/DependencyInjection/KOWDependenciesModule.h"

#include "app/Feature/Menu/Data/KOWRepository.h"
#include "app/Feature/Menu/Data/KOWTrackingRepository.h"
#include "app/Feature/Menu/Domain/KOWTrackingUseCase.h"
#include "app/Feature/Menu/Domain/KOWUseCase.h"
#include "app/Feature/Menu/Presentation/KOWWebViewPresenter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void KOWDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<KOWUseCaseProtocol>(
        [] { return std::make_shared<KOWUseCase>(ServiceLocator::require<KOWRepositoryProtocol>()); });
    ServiceLocator::registerTransient<KOWRepositoryProtocol>(
        [] { return std::make_shared<KOWRepository>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<KOWTrackingUseCaseProtocol>(
        [] { return std::make_shared<KOWTrackingUseCase>(ServiceLocator::require<KOWTrackingRepositoryProtocol>()); });
    ServiceLocator::registerTransient<KOWTrackingRepositoryProtocol>([] {
        return std::make_shared<KOWTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
    // Registered under its concrete type, so it must be resolved by that type. It takes neither of
    // the two use cases above and depends only on services registered outside this method.
    ServiceLocator::registerTransient<KOWWebViewPresenter>([] {
        return std::make_shared<KOWWebViewPresenter>(ServiceLocator::require<WebViewTrackingUseCaseProtocol>(),
                                                     ServiceLocator::require<BrightnessSystemServiceProtocol>(),
                                                     ServiceLocator::require<ZNTWebViewUseCaseProtocol>());
    });
}

}  // namespace quorva
