#include "app/DependencyInjection/AppRatingDependenciesModule.h"

#include "app/Feature/AppRating/Domain/AppRatingUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void AppRatingDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<AppRatingUseCaseProtocol>(
        [] { return std::make_shared<AppRatingUseCase>(ServiceLocator::require<UserDefaultsDataSourceProtocol>()); });
}

}  // namespace quorva
