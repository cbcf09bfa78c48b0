#include "app/DependencyInjection/KOWDependenciesModule.h"

#include "app/Feature/Menu/Domain/KOWTrackingUseCase.h"
#include "app/Feature/Menu/Presentation/KOWWebViewPresenter.h"
#include "app/Navigation/TabBar/KOWRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void KOWDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<KOWUseCaseProtocol>(
        [] { return std::make_shared<KOWRepository>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
    ServiceLocator::registerTransient<KOWTrackingUseCaseProtocol>([] {
        return std::make_shared<KOWTrackingUseCase>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<KOWWebViewPresenter>([] {
        return std::make_shared<KOWWebViewPresenter>(ServiceLocator::require<WebViewTrackingUseCaseProtocol>(),
                                                     ServiceLocator::require<BrightnessSystemServiceProtocol>(),
                                                     ServiceLocator::require<ZNTWebViewUseCaseProtocol>());
    });
}

}  // namespace quorva
