#include "app/DependencyInjection/HomeDependenciesModule.h"

#include "app/Utils/Configuration/AdvertsPreviewIdRepository.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Extensions/UrlHelpers.h"

namespace quorva {

void HomeDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerSingleton<AdvertsPreviewIdRepositoryProtocol>([&env] {
        return std::make_shared<AdvertsPreviewIdRepository>(
            [bundle = env.bundle](const platform::Url& url) { return isAppURLScheme(url, *bundle); });
    });
}

}  // namespace quorva
