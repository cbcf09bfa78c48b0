// The match feature's wiring: its rows under the keys they are looked up by, and what each
// lookup gives once the whole app is wired.
#include "app/DependencyInjection/CompositionRoot.h"
#include "app/DependencyInjection/MatchDependenciesModule.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepositoryProtocol.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumProfilePresenter.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabPresenter.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumWebViewPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenterProtocol.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/TagCommanderServiceProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "tests/Support/LaunchSources.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

// Builds the match module's wiring over a temporary data directory and checks it in the service
// locator from two sides. One test registers that module alone and compares the complete set of
// keys. The other registers the modules through the composition root, then resolves match types
// twice and compares the pointers. Both begin with a Wiring, which must outlive the lookups made
// from its environment.
struct Wiring {
    explicit Wiring(const std::filesystem::path& data) : files(data, "http://127.0.0.1:9/", queue) {
        // Set in the body, once the queue and the launch sources are built, because it draws on
        // both.
        environment = AppEnvironment::make(queue, files.sources(), nullptr);
    }
    // Must stay declared before files: members are built in declaration order, and the constructor
    // hands this queue to files.
    std::shared_ptr<testsupport::PumpedQueue> queue = std::make_shared<testsupport::PumpedQueue>();
    LaunchSources files;
    AppEnvironment environment;
};

TEST(MatchDependenciesModule, RegistersItsNineteenRows_PresentersByClassTheRestByProtocol) {
    TemporaryDirectory data;
    Wiring wiring(data.path());
    // No other module is registered, so the keys compared below are this one's.
    MatchDependenciesModule(wiring.environment).registerDependencies();
    std::vector<std::string> expected{
        "MatchUseCaseProtocol", "MatchPresenter", "MatchTrackingUseCaseProtocol", "MatchTrackingRepositoryProtocol",
        "StatsWidgetDataSourceProtocol", "MatchTabsPresenterProtocol", "FavoriteMarketTypeUseCaseProtocol",
        "FavoriteMarketTypeRepositoryProtocol", "FavoriteMarketTypeRealmDataSourceProtocol", "ForumTabPresenter",
        "ForumTabUseCaseProtocol", "ForumWebViewPresenter", "ForumWebViewUseCaseProtocol",
        "BatchIdentifierRepositoryProtocol", "ForumProfilePresenter", "ForumProfileUseCaseProtocol",
        "MarketGroupingUseCaseProtocol", "MarketGroupingRepositoryProtocol", "MarketGroupingDataSourceProtocol"};
    // The vectors are compared element by element, so the list written by feature is put in
    // alphabetical order first. An extra key fails the test just as a missing one does.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ServiceLocator::registeredKeysForTesting(), expected);
}

TEST(MatchDependenciesModule, Resolutions_ANewPresenterEachTimeAndOneFavouriteMarketTypeStore) {
    TemporaryDirectory data;
    Wiring wiring(data.path());
    CompositionRoot::registerModules(wiring.environment);
    ServiceLocator::require<TagCommanderServiceProtocol>()->start();
    ServiceLocator::require<PrivacyUseCaseProtocol>()->initializeTracking();
    // Both results are held in locals, so the two presenters are alive together and different
    // pointers do mean different objects.
    const auto first = ServiceLocator::require<MatchTabsPresenterProtocol>();
    const auto second = ServiceLocator::require<MatchTabsPresenterProtocol>();
    EXPECT_NE(first, second);
    EXPECT_NE(first->matchUseCase(), second->matchUseCase()) << "each with its own use case";
    EXPECT_NE(ServiceLocator::require<ForumTabPresenter>(), ServiceLocator::require<ForumTabPresenter>());
    EXPECT_NE(ServiceLocator::require<ForumWebViewPresenter>(), ServiceLocator::require<ForumWebViewPresenter>());
    EXPECT_NE(ServiceLocator::require<ForumProfilePresenter>(), ServiceLocator::require<ForumProfilePresenter>());
    // Pointer equality: both lookups must give the very same repository object, not two equal
    // ones.
    EXPECT_EQ(ServiceLocator::require<FavoriteMarketTypeRepositoryProtocol>(),
              ServiceLocator::require<FavoriteMarketTypeRepositoryProtocol>());
}

}  // namespace
}  // namespace quorva::test
