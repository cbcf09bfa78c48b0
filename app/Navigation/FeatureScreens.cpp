#include "app/Navigation/FeatureScreens.h"

#include "app/Data/Source/Api/NetworkManager.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"
#include "app/Feature/Debug/Domain/DebugUseCase.h"
#include "app/Feature/Debug/Presentation/DebugViewController.h"
#include "app/Feature/Deruv/CartFeature/Data/CartTrackingRepository.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematAreaBuilder.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Data/FloatingButtonTrackingRepository.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCase.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonBuilder.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesTrackingRepository.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCaseProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"
#include "app/Feature/Home/Presentation/HomeCoordinator.h"
#include "app/Feature/Home/Presentation/HomePresenter.h"
#include "app/Feature/Home/Presentation/HomeViewController.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/VersionRepository.h"
#include "app/Feature/SplashScreen/Domain/AppRatingRepository.h"
#include "app/Feature/SplashScreen/Domain/CheckMaintenanceUseCase.h"
#include "app/Feature/SplashScreen/Domain/CheckVersionUseCase.h"
#include "app/Feature/SplashScreen/Domain/CleanObsoleteDataUseCase.h"
#include "app/Feature/SplashScreen/Domain/GeoRestrictionUseCase.h"
#include "app/Feature/SplashScreen/Domain/QuietStartupServices.h"
#include "app/Feature/SplashScreen/Domain/RemoteConfigClient.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenBuilder.h"
#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"
#include "app/Feature/SportsOffer/Presentation/SportsViewController.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Navigation/PlatformWindowAdapter.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include <cstdlib>

namespace quorva {

namespace {

template <class T>
std::shared_ptr<T> require() {
    return ServiceLocator::require<T>();
}

SplashScreenCollaborators splashCollaborators(const AppEnvironment& env, std::weak_ptr<AppCoordinator> coordinator) {
    auto quiet = std::make_shared<QuietStartupServices>();
    auto appUpdate = require<AppUpdateUseCaseProtocol>();
    auto configuration = require<ConfigurationUseCaseProtocol>();

    SplashScreenCollaborators c;
    auto& o = c.orchestration;
    o.checkVersionUseCase = require<CheckVersionUseCaseProtocol>();
    o.fetchOfferUseCase = require<FetchOfferUseCaseProtocol>();
    o.fetchResultUseCase = require<FetchResultUseCaseProtocol>();
    o.fetchPromoPageUseCase = quiet;
    o.serverDateUseCase = require<ServerDateUseCaseProtocol>();
    o.fetchAdverts = [adverts = require<AdvertsUseCaseProtocol>()](const std::string& appVersion,
                                                                  std::function<void()> completion) {
        return adverts->fetchAdverts(appVersion, std::move(completion));
    };
    o.geoRestrictionUseCase = require<GeoRestrictionUseCaseProtocol>();
    o.cleanObsoleteDataUseCase = require<CleanObsoleteDataUseCaseProtocol>();
    o.updateTracking = [privacy = require<PrivacyUseCaseProtocol>()] { privacy->updateTracking(); };
    o.analyticsDataSource = require<AnalyticsDataSourceProtocol>();
    o.configurationUseCase = configuration;
    o.remoteConfigClient = std::make_shared<RemoteConfigClient>(env.remoteConfig);
    o.appUpdateUseCase = appUpdate;
    o.versionRepository = require<VersionRepositoryProtocol>();
    o.environmentName = [configurations = env.configurations] { return configurations->environment().current; };
    o.checkMaintenanceUseCase = require<CheckMaintenanceUseCaseProtocol>();
    o.widgetReloadUseCase = quiet;
    o.widgetTrackingUseCase = require<WidgetTrackingUseCaseProtocol>();
    o.mainQueue = env.mainQueue;
    o.clock = env.clock;

    auto& p = c.presenter;
    p.appRatingRepository = std::make_shared<AppRatingRepository>(require<UserDefaultsDataSourceProtocol>());
    p.appUpdateUseCase = appUpdate;
    p.trackingService = require<TrackingServiceProtocol>();
    p.configurationUseCase = configuration;
    p.navigate = [coordinator](const AppCoordinatorDestination& destination) {
        if (const auto strong = coordinator.lock()) strong->navigate(destination);
    };
    p.exitProcess = [](int status) { std::exit(status); };
    p.clock = env.clock;

    c.services = {[](const platform::Url& url) { DesktopSystemServices().open(url); }, [](int status) { std::exit(status); },
                  [] { return NetworkManager::shared()->isReachable(); }, env.mainQueue};
    return c;
}

// A tab's root presenter and the tab's coordinator: the root is built before the coordinator
// (and again with each new tab bar), so whichever comes second joins them.
template <class Presenter, class Coordinator>
struct TabRootLink {
    std::weak_ptr<Presenter> presenter;
    std::weak_ptr<Coordinator> coordinator;

    void rootMade(const std::shared_ptr<Presenter>& made) {
        presenter = made;
        made->setCoordinator(coordinator);
    }
    void coordinatorMade(const std::shared_ptr<Coordinator>& made) {
        coordinator = made;
        if (const auto root = presenter.lock()) root->setCoordinator(made);
    }
};

}  // namespace

void registerFeatureScreens(AppScreenFactory& screens, const AppEnvironment& environment,
                            std::weak_ptr<AppCoordinator> coordinator) {
    screens.registerBuilder(AppScreen::Kind::splash, [&environment, coordinator](const AppScreen&) {
        return std::shared_ptr<platform::ui::ViewController>(makeSplashScreen(splashCollaborators(environment, coordinator)));
    });
    screens.registerBuilder(AppScreen::Kind::debug, [&environment](const AppScreen&) {
        return std::shared_ptr<platform::ui::ViewController>(
            makeDebugScreen(require<DebugUseCaseProtocol>(), require<ConfigurationUseCaseProtocol>(), environment.mainQueue));
    });
}

void registerHomeTab(DesktopNavigation& navigation, const AppEnvironment& environment) {
    auto link = std::make_shared<TabRootLink<HomePresenter, HomeCoordinatorProtocol>>();
    const std::weak_ptr<AppCoordinatorProtocol> app = navigation.coordinator();
    navigation.setHomeCoordinatorBuilder([link, app, queue = environment.mainQueue](
                                             const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) {
        auto coordinator = std::make_shared<HomeCoordinator>(HomeCoordinator::Dependencies{
            tabBar, app,
            [](std::int64_t eventId) {
                const auto event = require<OddsBettingOfferDataSourceProtocol>()->getEvent(eventId);
                return event.isSuccess() && event.value().has_value();
            },
            queue});
        link->coordinatorMade(coordinator);
        return std::shared_ptr<HomeCoordinatorProtocol>(coordinator);
    });
    navigation.screens().registerBuilder(AppScreen::Kind::homeTab, [link, &environment](const AppScreen&) {
        auto presenter = require<HomePresenter>();
        presenter->setOpenUrl([](const platform::Url& url) { DesktopSystemServices().open(url); });
        link->rootMade(presenter);
        auto carousel = std::make_shared<AdvertsPagingViewController>(environment.mainQueue, environment.broadcaster);
        return std::shared_ptr<platform::ui::ViewController>(std::make_shared<HomeViewController>(presenter, carousel));
    });
}

void registerSportsTab(DesktopNavigation& navigation) {
    auto link = std::make_shared<TabRootLink<SportsPresenter, SportsCoordinatorProtocol>>();
    navigation.setSportsCoordinatorListener(
        [link](const std::shared_ptr<SportsCoordinatorProtocol>& coordinator) { link->coordinatorMade(coordinator); });
    navigation.screens().registerBuilder(AppScreen::Kind::sportsTab, [link](const AppScreen&) {
        auto presenter = require<SportsPresenter>();
        link->rootMade(presenter);
        return std::shared_ptr<platform::ui::ViewController>(std::make_shared<SportsViewController>(presenter));
    });
}

void installBetSlipArea(DesktopNavigation& navigation, const AppEnvironment& environment) {
    DematAreaBuilder::Dependencies area;
    area.cart.cartUseCase = require<CartUseCase>();
    area.cart.cartStore = require<CartStoreUseCase>();
    area.cart.trackingUseCase = require<CartTrackingUseCase>();
    area.cart.boostedOddsCartUseCase = require<BoostedOddsCartUseCaseProtocol>();
    area.codesUseCase = require<MyQRCodesUseCaseProtocol>();
    area.codesRepository = require<MyQRCodesRepositoryProtocol>();
    area.codesDetailUseCase = require<MyQRCodesDetailUseCaseProtocol>();
    area.betSlipNotificationUseCase = require<BetSlipNotificationUseCaseProtocol>();
    area.codesTracking = std::make_shared<MyQRCodesTrackingRepository>(
        require<AnalyticsDataSourceProtocol>(), require<BatchTrackingDataSourceProtocol>(), require<AdjustServiceProtocol>());
    area.brightness = require<BrightnessSystemServiceProtocol>();
    area.mainQueue = environment.mainQueue;
    area.broadcaster = environment.broadcaster;
    area.responsibleGamblingMessage = [configuration = require<ConfigurationUseCaseProtocol>()]() -> std::optional<std::string> {
        auto message = configuration->dematMessageResponsibleGambling();
        if (message.empty()) return std::nullopt;
        return message;
    };
    DematAreaBuilder::install(navigation, std::move(area));
}

void installFloatingButton(DesktopNavigation& navigation) {
    FloatingButtonBuilder::install(
        navigation, {std::make_shared<FloatingButtonUseCase>(FloatingButtonUseCase::Dependencies{
                         require<CartRepositoryProtocol>(), require<BoostedOddsCartRepositoryProtocol>(),
                         require<CartUseCase>(), require<BoostedOddsCartUseCaseProtocol>()}),
                     std::make_shared<FloatingButtonTrackingUseCase>(
                         std::make_shared<FloatingButtonTrackingRepository>(require<AnalyticsDataSourceProtocol>()))});
}

}  // namespace quorva
