#include "app/DependencyInjection/DematDependenciesModule.h"

#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/SqliteOfferDBDataSource.h"
#include "app/Feature/Deruv/CartFeature/Domain/UpdateCartUseCase.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void DematDependenciesModule::registerDependencies() {
    const AppEnvironment& env = m_environment;
    ServiceLocator::registerTransient<CartDataSourceProtocol>(
        [] { return std::make_shared<CartDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    // One cart in memory for the whole app, so every screen sees the same bets.
    ServiceLocator::registerSingleton<CartRepositoryProtocol>([&env] {
        return std::make_shared<CartRepository>(ServiceLocator::require<CartDataSourceProtocol>(),
                                                std::make_shared<SqliteOfferDBDataSource>(*env.databases),
                                                std::make_shared<BoostedOddsCartDbDataSource>(*env.databases));
    });
    ServiceLocator::registerTransient<BoostedOddsCartRealmDataSourceProtocol>(
        [] { return std::make_shared<BoostedOddsCartRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>()); });
    ServiceLocator::registerSingleton<BoostedOddsCartRepositoryProtocol>([&env] {
        return std::make_shared<BoostedOddsCartRepository>(ServiceLocator::require<BoostedOddsCartRealmDataSourceProtocol>(),
                                                           std::make_shared<BoostedOddsCartDbDataSource>(*env.databases));
    });
    ServiceLocator::registerTransient<UpdateCartUseCaseProtocol>([] {
        return std::make_shared<UpdateCartUseCase>(ServiceLocator::require<CartRepositoryProtocol>(),
                                                   ServiceLocator::require<BoostedOddsCartRepositoryProtocol>());
    });
}

}  // namespace quorva
