#include "app/DependencyInjection/OddsBettingOfferDependenciesModule.h"

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void OddsBettingOfferDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<OddsBettingOfferDataSourceProtocol>([&env] {
        auto serverDate = ServiceLocator::require<ServerDateRepositoryProtocol>();
        auto configuration = ServiceLocator::require<ConfigurationUseCaseProtocol>();
        return std::make_shared<OddsBettingOfferDataSource>(
            *env.databases, [serverDate] { return serverDate->serverNow(); },
            [configuration] { return configuration->repartitionIsOddsBettingEnabled(); });
    });
}

}  // namespace quorva
