#include "app/DependencyInjection/AppRatingDependenciesModule.h"

#include "app/DependencyInjection/QuietFeatureServices.h"
#include "app/Feature/AppRating/Domain/AppRatingTrackingUseCase.h"
#include "app/Feature/AppRating/Domain/AppRatingUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void AppRatingDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<AppRatingUseCaseProtocol>(
        [] { return std::make_shared<AppRatingUseCase>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
    // The proposal's rule is not built yet: the tab bar never asks.
    const auto quiet = std::make_shared<QuietFeatureServices>();
    ServiceLocator::registerTransient<AppRatingPopupUseCaseProtocol>([quiet] { return quiet; });
    ServiceLocator::registerTransient<AppRatingTrackingUseCaseProtocol>([] {
        return std::make_shared<AppRatingTrackingUseCase>(ServiceLocator::require<AnalyticsDataSourceProtocol>());
    });
}

}  // namespace quorva
