/*
 * Connects the app's screens, tabs, bet-slip area, scanner and floating button to navigation by
 * storing builder lambdas that run only when a screen is asked for. A builder takes its presenter
 * from the ServiceLocator, gives it callbacks or a coordinator, and wraps it in a view controller.
 * Coordinators are held weakly, so a stored builder never keeps one alive, and a callback that
 * finds its coordinator gone does nothing. AppEnvironment is captured by reference and read when a
 * builder runs, so it must outlive them. Service modules have to be registered before the install
 * functions run, since some services are resolved at once.
 */
#include "app/Navigation/FeatureScreens.h"

#include "app/Feature/Live/Details/Presentation/DetailsLiveScreenBuilder.h"
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"

#include "app/Data/Source/Api/NetworkManager.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsViewController.h"
#include "app/Feature/CombiBoost/Presentation/CombiBoostGridViewController.h"
#include "app/Feature/Debug/Domain/DebugUseCase.h"
#include "app/Feature/Debug/Presentation/DebugViewController.h"
#include "app/Navigation/Demat/DematAreaBuilder.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCaseProtocol.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Navigation/Demat/FloatingButtonBuilder.h"
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewController.h"
#include "app/Feature/Home/Presentation/HomeCoordinator.h"
#include "app/Feature/Home/Presentation/HomePresenter.h"
#include "app/Feature/Home/Presentation/HomeViewController.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumWebViewPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchScreenBuilder.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Onboarding/Presentation/OnboardingViewController.h"
#include "app/Feature/Menu/Presentation/KOWWebViewPresenter.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"
#include "app/Feature/Promos/Presentation/PromosViewController.h"
#include "app/Navigation/Scan/ScanScreensBuilder.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenPresenter.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenViewController.h"
#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"
#include "app/Feature/SportsOffer/Presentation/SportsViewController.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Navigation/PlatformWindowAdapter.h"
#include "app/Navigation/PromosScreenArguments.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include "platform/push/PushDebugViewController.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

#include <cstdlib>

namespace quorva {

namespace {

// A tab's root presenter and the tab's coordinator: the root is built before the coordinator
// (and again with each new tab bar), so whichever comes second joins them.
template <class Presenter, class Coordinator>
struct TabRootLink {
    // Both sides are weak because the link lives as long as the builders that capture it, longer
    // than a given tab bar. A strong pointer here would keep a replaced root or coordinator alive.
    std::weak_ptr<Presenter> presenter;
    std::weak_ptr<Coordinator> coordinator;

    // The root gets whatever coordinator is known at this moment, which may be none or the one of
    // the previous tab bar. The following coordinatorMade call corrects either case. Example: root
    // P2 is made while C1 is stored and receives C1; then C2 is made and P2 is switched to C2.
    void rootMade(const std::shared_ptr<Presenter>& made) {
        presenter = made;
        made->setCoordinator(coordinator);
    }
    // Stores the coordinator first, so a root built later still finds it through rootMade. A root
    // that already exists is updated directly; if none is alive, nothing else happens.
    void coordinatorMade(const std::shared_ptr<Coordinator>& made) {
        coordinator = made;
        if (const auto root = presenter.lock()) root->setCoordinator(made);
    }
};

}  // namespace

// Each coordinator lambda below captures its own weak copy, while `environment` is captured by
// reference, so passing a temporary environment would leave the builders with a dangling
// reference.
void registerFeatureScreens(AppScreenFactory& screens, const AppEnvironment& environment,
                            std::weak_ptr<AppCoordinator> coordinator) {
    screens.registerBuilder(AppScreen::Kind::splash, [&environment, coordinator](const AppScreen&) {
        // Each run of the splash screen gets a new presenter and start-up chain.
        auto presenter = require<SplashScreenPresenter>();
        // The start-up chain may finish after the coordinator has gone; the destination is then
        // dropped.
        presenter->setNavigate([coordinator](const AppCoordinatorDestination& destination) {
            if (const auto strong = coordinator.lock()) strong->navigate(destination);
        });
        // The members are filled by position: open an address, end the process, test the network,
        // main queue. Reachability is asked on each call, so a retry sees the current state.
        // std::exit runs static destructors but does not unwind the stack, so locals of the
        // calling functions are not destroyed.
        SplashScreenViewController::Services services{[](const platform::Url& url) { DesktopSystemServices::openReportingSuccess(url); },
                                                      [](int status) { std::exit(status); },
                                                      [] { return NetworkManager::shared()->isReachable(); },
                                                      environment.mainQueue};
        return std::shared_ptr<platform::ui::ViewController>(
            std::make_shared<SplashScreenViewController>(std::move(presenter), std::move(services)));
    });
    // Only the exact detail "updated" passes true to the onboarding screen; any other detail, an
    // empty one included, passes false.
    screens.registerBuilder(AppScreen::Kind::onboarding, [coordinator](const AppScreen& screen) {
        auto presenter = require<OnboardingPresenterProtocol>();
        // Must be set before the presenter is moved into the view controller below, which leaves
        // this local pointer null.
        presenter->setGoHome([coordinator] {
            if (const auto strong = coordinator.lock()) strong->navigate(AppDestination::Home{});
        });
        return std::shared_ptr<platform::ui::ViewController>(
            std::make_shared<OnboardingViewController>(screen.detail == "updated", std::move(presenter)));
    });
    // Both use cases are resolved anew at each opening, so the debug screen works on whatever the
    // locator holds at that time.
    screens.registerBuilder(AppScreen::Kind::debug, [&environment](const AppScreen&) {
        return std::shared_ptr<platform::ui::ViewController>(
            makeDebugScreen(require<DebugUseCaseProtocol>(), require<ConfigurationUseCaseProtocol>(), environment.mainQueue));
    });
    // The push client's own debugger; the coordinator asks for it only while the client exists.
    screens.registerBuilder(AppScreen::Kind::batchDebugger, [](const AppScreen&) -> std::shared_ptr<platform::ui::ViewController> {
        // Only once the consent step has made the tracking services.
        if (!ServiceLocator::hasSharedInstance<TrackingServiceProtocol>()) return nullptr;
        const auto tracking = ServiceLocator::resolve<TrackingServiceProtocol>();
        // Each step of the chain from tracking to batch to client can be missing. Each is tested
        // before the next is used, and a gap gives a null screen, which the code asking for this
        // kind must expect.
        const auto batch = tracking ? tracking->batch() : nullptr;
        if (!batch || !batch->client()) return nullptr;
        return std::make_shared<platform::PushDebugViewController>(batch->client());
    });
    // These two calls make the web pages and the promotions screen part of this registration. The
    // tabs, the bet-slip area and the scanner are installed separately because they need the whole
    // DesktopNavigation, not just its factory.
    registerWebPageScreens(screens, environment, coordinator);
    registerPromosScreen(screens, coordinator);
}

void registerPromosScreen(AppScreenFactory& screens, std::weak_ptr<AppCoordinator> coordinator) {
    screens.registerBuilder(AppScreen::Kind::promos, [coordinator](const AppScreen& screen) {
        // The screen's detail is a single string that carries both the preview id and the
        // category; parse splits it.
        const auto arguments = PromosScreenArguments::parse(screen.detail);
        auto promos = std::make_shared<PromosViewController>(arguments.previewId, arguments.category);
        auto presenter = require<PromosPresenter>();
        // The promotions coordinator is fetched when the screen opens, not at registration, so the
        // one in use at that time is taken. If the app coordinator has gone, the presenter is used
        // without one. This has to come before the move on the next line.
        if (const auto app = coordinator.lock()) presenter->setCoordinator(app->promosCoordinator());
        promos->setPresenter(std::move(presenter));
        return std::shared_ptr<platform::ui::ViewController>(promos);
    });
}

// Sets up four builders that work together: one for the tab's coordinator and three for the root,
// the favourite events and the match pushes. The navigation must already have its app coordinator,
// as weak pointers to it are taken here, once.
void registerHomeTab(DesktopNavigation& navigation, const AppEnvironment& environment) {
    // Shared by pointer so that the coordinator builder and the root builder change the same link.
    // Captured by value, each lambda would have its own copy and the two sides would never meet.
    auto link = std::make_shared<TabRootLink<HomePresenter, HomeCoordinatorProtocol>>();
    // The favourite events it pushes open their matches and close through it.
    auto homeCoordinator = std::make_shared<std::weak_ptr<HomeCoordinator>>();
    const std::weak_ptr<AppCoordinatorProtocol> app = navigation.coordinator();
    // Runs for each tab bar it is given and makes a new coordinator for it. The main queue is
    // copied in the capture, so this builder does not refer to `environment`.
    navigation.setHomeCoordinatorBuilder([link, homeCoordinator, app, queue = environment.mainQueue](
                                             const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) {
        auto coordinator = std::make_shared<HomeCoordinator>(HomeCoordinator::Dependencies{
            tabBar, app,
            [](std::int64_t eventId) {
                // The event counts as known only if the lookup succeeded and also found something.
                // A failed lookup and a successful one with no value both give false.
                const auto event = require<OddsBettingOfferDataSourceProtocol>()->getEvent(eventId);
                return event.isSuccess() && event.value().has_value();
            },
            queue});
        // The coordinator is recorded twice, both times weakly: in the link under its protocol for
        // the root presenter, and as the concrete class for the favourite events, which need its
        // GoToMatchCoordinatorProtocol side. The returned pointer carries the ownership; if the
        // caller drops it, both records expire.
        link->coordinatorMade(coordinator);
        *homeCoordinator = coordinator;
        return std::shared_ptr<HomeCoordinatorProtocol>(coordinator);
    });
    navigation.screens().registerBuilder(AppScreen::Kind::favoriteEvents, [homeCoordinator, &environment](const AppScreen&) {
        auto screen = std::make_shared<FavoriteEventsViewController>(environment.broadcaster);
        // Pushed without presenter when none could be resolved.
        const auto presenter = ServiceLocator::resolve<FavoriteEventsPresenter>();
        // The lock happens when the screen opens, so the presenter gets the coordinator made last.
        // If that one has gone, the result is an empty weak pointer, not a failure.
        if (presenter) presenter->setCoordinator(std::weak_ptr<GoToMatchCoordinatorProtocol>(homeCoordinator->lock()));
        screen->setPresenter(presenter);
        return std::shared_ptr<platform::ui::ViewController>(screen);
    });
    // Home's match pushes; home pushes no other child screen.
    const std::weak_ptr<AppCoordinator> appCoordinator = navigation.coordinator();
    // Turns a child screen back into the match it stands for.
    navigation.screens().registerBuilder(AppScreen::Kind::childScreen, [appCoordinator, &environment](const AppScreen& screen) {
        std::shared_ptr<platform::ui::ViewController> made;
        // A screen that matchOf does not recognise leaves `made` null, and the null is returned as
        // the answer.
        if (const auto match = HomeCoordinator::matchOf(screen)) {
            const auto coordinator = appCoordinator.lock();
            made = MatchScreenBuilder::make(match->eventId, match->marketId, match->selectedTabIndex,
                                            {environment.broadcaster, coordinator ? coordinator->promosCoordinator() : nullptr});
        }
        return made;
    });
    navigation.screens().registerBuilder(AppScreen::Kind::homeTab, [link, &environment](const AppScreen&) {
        auto presenter = require<HomePresenter>();
        presenter->setOpenUrl([](const platform::Url& url) { DesktopSystemServices::openReportingSuccess(url); });
        // Joined before the view controller is made, so the presenter already has its coordinator,
        // if one exists, by the time the view receives it.
        link->rootMade(presenter);
        auto carousel = std::make_shared<AdvertsPagingViewController>(environment.mainQueue, environment.broadcaster);
        return std::shared_ptr<platform::ui::ViewController>(std::make_shared<HomeViewController>(presenter, carousel));
    });
}

// Unlike the home tab, nothing here builds the coordinator: the navigation makes it and only
// announces it.
void registerSportsTab(DesktopNavigation& navigation) {
    auto link = std::make_shared<TabRootLink<SportsPresenter, SportsCoordinatorProtocol>>();
    // Each announcement replaces the stored coordinator and updates a living root, so the root
    // follows a new tab bar even when it was built first.
    navigation.setSportsCoordinatorListener(
        [link](const std::shared_ptr<SportsCoordinatorProtocol>& coordinator) { link->coordinatorMade(coordinator); });
    navigation.screens().registerBuilder(AppScreen::Kind::sportsTab, [link](const AppScreen&) {
        auto presenter = require<SportsPresenter>();
        link->rootMade(presenter);
        return std::shared_ptr<platform::ui::ViewController>(std::make_shared<SportsViewController>(presenter));
    });
}

void registerBoostedOddsTab(DesktopNavigation& navigation, const AppEnvironment& environment) {
    const std::weak_ptr<AppCoordinatorProtocol> app = navigation.coordinator();
    navigation.screens().registerBuilder(AppScreen::Kind::boostedOddsTab, [app, &environment](const AppScreen&) {
        // The tab stays without presenter when none can be resolved.
        auto presenter = ServiceLocator::resolve<BoostedOddsPresenter>();
        if (presenter) {
            // The routes are set only on a presenter that exists. The first goes to the home tab
            // through the app coordinator, the second opens an address on the desktop.
            presenter->setRoutes({[app] {
                                      if (const auto coordinator = app.lock()) coordinator->navigate(AppDestination::Home{});
                                  },
                                  [](const platform::Url& url) { DesktopSystemServices::openReportingSuccess(url); }});
        }
        return std::shared_ptr<platform::ui::ViewController>(
            std::make_shared<BoostedOddsViewController>(presenter, environment.broadcaster));
    });
    // The grid from its link (the coordinator checks the boost is on).
    navigation.screens().registerBuilder(AppScreen::Kind::understandCombiBoost, [](const AppScreen&) {
        // The presenter may be null here too, as resolve is used without a check; the grid
        // controller is then built with none.
        return std::shared_ptr<platform::ui::ViewController>(
            std::make_shared<CombiBoostGridViewController>(ServiceLocator::resolve<CombiBoostGridPresenter>()));
    });
}

namespace {

// The player's pictures folder, or the one QUORVA_SHARE_FOLDER names.
QString shareFolder() {
    // A variable that is unset and one that is set to nothing both read as empty and fall through
    // to the pictures folder. A value that is present is returned as it stands, without testing
    // that the folder exists.
    const QString configured = qEnvironmentVariable("QUORVA_SHARE_FOLDER");
    if (!configured.isEmpty()) return configured;
    // Qt returns an empty string when it cannot determine the location; the home folder is the
    // fallback, so the result does not depend on a pictures folder being configured.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

}  // namespace

// Collects what the area needs in one struct and hands it over at the end. Presenters go in as
// functions called on demand, whereas the cart services are resolved during this call, so the cart
// modules must be registered before it.
void installBetSlipArea(DesktopNavigation& navigation, const AppEnvironment& environment) {
    DematAreaBuilder::Dependencies area;
    area.dematPresenter = [] { return require<DematPresenter>(); };
    area.cartPresenter = [] { return require<CartPresenter>(); };
    area.codesPresenter = [] { return require<MyQRCodesPresenter>(); };
    area.myBetsPresenter = [] { return require<MyBetsPresenter>(); };
    area.codesDetailsPresenter = [] { return require<MyQRCodesDetailsPresenter>(); };
    area.myGridsPresenter = [] { return require<TombraSportsMyGridsPresenter>(); };
    area.poolMyBetsPresenter = [] { return require<TombraSportsMyBetsPresenter>(); };
    area.betSharePresenter = [] { return require<BetSharePresenter>(); };
    area.tombraSportsBetSharePresenter = [] { return require<TombraSportsBetSharePresenter>(); };
    // Read once at installation; a later change of the environment variable has no effect on the
    // area.
    area.shareFolder = shareFolder();
    area.cartUseCase = require<CartUseCaseProtocol>();
    area.cartStore = require<CartStoreUseCase>();
    // Resolved with resolve, not require, so the area may receive null here. The same holds for
    // what the combi-boost grid function on the next line returns.
    area.boostedOddsCartUseCase = ServiceLocator::resolve<BoostedOddsCartUseCaseProtocol>();
    area.combiBoostGridPresenter = [] { return ServiceLocator::resolve<CombiBoostGridPresenter>(); };
    area.broadcaster = environment.broadcaster;
    // The queue and broadcaster are read from `environment` when a live match is opened. The weak
    // app pointer is passed on into the screen's own callback, so an open live screen does not
    // keep the coordinator alive either.
    area.detailsLiveScreen = [&environment, app = std::weak_ptr<AppCoordinator>(navigation.coordinator())](
                                 std::int64_t eventId) -> std::shared_ptr<platform::ui::ViewController> {
        return DetailsLiveScreenBuilder::make(eventId, std::nullopt,
                                              {environment.mainQueue, [app](std::optional<std::int64_t> sportId) {
                                                   if (const auto coordinator = app.lock()) {
                                                       coordinator->navigate(AppDestination::LiveNotificationsConfig{sportId});
                                                   }
                                               },
                                               environment.broadcaster});
    };
    // This question and the next are put to the use cases on every call, so the area sees bets and
    // codes added or expired since installation.
    area.hasStoredBet = [](std::int64_t eventId) { return require<MyBetsUseCaseProtocol>()->isMatchInformationAvailable(eventId); };
    area.hasValidQRCode = [] { return !require<MyQRCodesUseCaseProtocol>()->getValidBetSlips().empty(); };
    // Goes through the screen factory, so the map is whatever builder is registered for that kind.
    // The factory is captured by reference, which requires the navigation to outlive the area.
    area.pointsOfSaleMapScreen = [&screens = navigation.screens()] { return screens.make(AppScreen{AppScreen::Kind::map}); };
    // The launch gives its frame watch after the screens are installed, so each hook is read when
    // called; without one the work runs at once.
    using FrameHook = std::function<void(std::function<void()>)>;
    // Takes a pointer to member, which names the hook without reading it. Example:
    // frameHook(&AppEnvironment::afterNextFrame) returns a function that looks up
    // environment.afterNextFrame on each call. Copying the hook itself here would fix it as empty
    // if it is assigned later.
    const auto frameHook = [&environment](FrameHook AppEnvironment::*hook) -> FrameHook {
        return [&environment, hook](std::function<void()> work) {
            // Calling an empty std::function throws std::bad_function_call, hence the test before
            // each use.
            if (!(environment.*hook)) return work();
            (environment.*hook)(std::move(work));
        };
    };
    // The two hooks differ in the frame they wait for: work for after the launch follows the next
    // tab frame, other work simply the next frame.
    area.afterLaunch = frameHook(&AppEnvironment::afterNextTabFrame);
    area.afterNextFrame = frameHook(&AppEnvironment::afterNextFrame);
    // What the floating button shows follows every change of the carts.
    area.observeCarts = [](std::function<void()> changed) {
        auto useCase = require<FloatingButtonUseCaseProtocol>();
        // The model delivered by the observation is ignored: `changed` is only a signal, and the
        // receiver has to ask for the current state itself.
        auto token = std::make_shared<platform::Cancellable>(
            useCase->observeFloatingButton().sink([changed = std::move(changed)](const FloatingButtonDomainModel&) { changed(); }));
        // The returned handle captures the use case as well as the token, so the source of the
        // notifications lives at least as long as the subscription to it.
        return platform::Cancellable([useCase, token] { token->cancel(); });
    };
    // Comes last because the struct is moved away; a dependency set after this line would not
    // reach the area.
    DematAreaBuilder::install(navigation, std::move(area));
}

// The permission use case is resolved immediately, so its module must be registered by now; the
// presenters and the frame source wait until the scanner needs them.
void installScanScreens(DesktopNavigation& navigation) {
    ScanScreensBuilder::Dependencies scan;
    scan.scanPresenter = [] { return require<ScanPresenter>(); };
    scan.cameraAuthorizationPresenter = [] { return require<CameraAuthorizationPresenter>(); };
    scan.permission = require<CameraAuthorizationUseCaseProtocol>();
    scan.frameSource = [] {
        // Read each time a frame source is made, so the variable can change between scans. getenv
        // returns null when it is unset, which must be tested before building a std::string. A
        // variable set to nothing still counts as a test image with an empty name, unlike in
        // shareFolder, where empty means unset.
        const char* testImage = std::getenv("QUORVA_SCAN_TEST_IMAGE");
        return ScanScreensBuilder::defaultFrameSource(testImage ? std::optional<std::string>(testImage) : std::nullopt);
    };
    ScanScreensBuilder::install(navigation, std::move(scan));
}

// The presenter is passed as a function, so nothing is resolved until the builder calls it.
void installFloatingButton(DesktopNavigation& navigation) {
    FloatingButtonBuilder::install(navigation, [] { return require<FloatingButtonPresenter>(); });
}

namespace {

// Adapts the app coordinator to the web page's delegate interface, so the page needs no knowledge
// of the coordinator.
class CoordinatorWebPageDelegate final : public ZNTWebViewControllerDelegate {
public:
    explicit CoordinatorWebPageDelegate(std::weak_ptr<AppCoordinator> coordinator) : m_coordinator(std::move(coordinator)) {}
    bool webViewControllerShouldNavigateTo(ZNTWebViewController&, const platform::Url& url) override {
        const auto coordinator = m_coordinator.lock();
        // With the coordinator gone the answer is false: the page does not follow the address, and
        // nothing opens it elsewhere.
        return coordinator ? coordinator->webPageShouldNavigate(url) : false;
    }

private:
    std::weak_ptr<AppCoordinator> m_coordinator;
};

// The error information is filled as soon as one of the two texts exists, and the absent one
// becomes empty. Example: a title "Oops" without a message gives {"Oops", ""}; with neither text
// it stays nullopt.
WebViewUIModel webViewModel(const WebPageModel& page) {
    WebViewUIModel model{page.url, page.title, std::nullopt};
    if (page.errorTitle || page.errorMessage) {
        model.errorInformation = WebViewErrorInformation{page.errorTitle.value_or(""), page.errorMessage.value_or("")};
    }
    return model;
}

}  // namespace

// Common path of all the web page builders below, which differ only in the presenter and delegate
// they pass.
std::shared_ptr<ZNTWebViewController> makeWebPage(const AppScreen& screen,
                                                  std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                                  std::shared_ptr<ZNTWebViewPresenterProtocol> presenter,
                                                  std::shared_ptr<ZNTWebViewControllerDelegate> delegate) {
    // A screen without a page model has no address to show, so the result is null and the builders
    // pass that null on. The test also protects the dereferences on the next line.
    if (!screen.page) return nullptr;
    auto page = std::make_shared<ZNTWebViewController>(webViewModel(*screen.page), screen.page->hasOwnProcessPool,
                                                       std::move(mainQueue));
    page->setPresenter(std::move(presenter));
    if (delegate) {
        // Passed by copy, not moved, because the connection below needs its own strong reference;
        // without that one the page's delegate would expire once the caller lets go of its
        // pointer.
        page->setDelegate(delegate);
        // The page holds its delegate weakly: the connection keeps it for the page's life.
        QObject::connect(page.get(), &QObject::destroyed, [delegate] {});
    }
    return page;
}

// Address, title and error texts come from the screen's page model, not from here;
// makePartnersScreen does the same work, and the two differ only in the model they are given.
std::shared_ptr<ZNTWebViewController> makePrivateLifeCharterScreen(const AppScreen& screen, const AppEnvironment& environment,
                                                                   std::shared_ptr<ZNTWebViewControllerDelegate> delegate) {
    return makeWebPage(screen, environment.mainQueue, ServiceLocator::resolve<ZNTWebViewPresenterProtocol>(), std::move(delegate));
}

std::shared_ptr<ZNTWebViewController> makePartnersScreen(const AppScreen& screen, const AppEnvironment& environment,
                                                         std::shared_ptr<ZNTWebViewControllerDelegate> delegate) {
    return makeWebPage(screen, environment.mainQueue, ServiceLocator::resolve<ZNTWebViewPresenterProtocol>(), std::move(delegate));
}

// The result is the only strong reference to the delegate. It has to be passed to makeWebPage or
// kept by the caller, as a page alone does not hold it.
std::shared_ptr<ZNTWebViewControllerDelegate> coordinatorWebPageDelegate(std::weak_ptr<AppCoordinator> coordinator) {
    return std::make_shared<CoordinatorWebPageDelegate>(std::move(coordinator));
}

// The modal page and the forum get no delegate at all; the other three ask `leaving` for one, so
// it depends on their page model.
void registerWebPageScreens(AppScreenFactory& screens, const AppEnvironment& environment,
                            std::weak_ptr<AppCoordinator> coordinator) {
    using Made = std::shared_ptr<platform::ui::ViewController>;
    // Presenters are optional: a page without one shows its chrome and loads nothing.
    screens.registerBuilder(AppScreen::Kind::webview, [&environment](const AppScreen& screen) -> Made {
        return makeWebPage(screen, environment.mainQueue, ServiceLocator::resolve<ZNTWebViewPresenterProtocol>(), nullptr);
    });
    // The forum's own presenter also keeps the push profile's user id in step with its member.
    screens.registerBuilder(AppScreen::Kind::forum, [&environment](const AppScreen& screen) -> Made {
        return makeWebPage(screen, environment.mainQueue, ServiceLocator::resolve<ForumWebViewPresenter>(), nullptr);
    });
    // The pages whose model says so keep to their own address; the coordinator opens the others.
    const auto leaving = [coordinator](const AppScreen& screen) {
        // The missing page is tested first, so a screen without a model gives no delegate here and
        // a null page from makeWebPage. Otherwise each page gets a delegate of its own.
        return screen.page && screen.page->leavesThroughCoordinator ? coordinatorWebPageDelegate(coordinator) : nullptr;
    };
    // `leaving` is captured by value in this builder and the two after it, since the local goes
    // out of scope when registration ends while the builders stay in the factory.
    screens.registerBuilder(AppScreen::Kind::kowPage, [&environment, leaving](const AppScreen& screen) -> Made {
        return makeWebPage(screen, environment.mainQueue, ServiceLocator::resolve<KOWWebViewPresenter>(), leaving(screen));
    });
    screens.registerBuilder(AppScreen::Kind::privateLifeCharter, [&environment, leaving](const AppScreen& screen) -> Made {
        return makePrivateLifeCharterScreen(screen, environment, leaving(screen));
    });
    screens.registerBuilder(AppScreen::Kind::partners, [&environment, leaving](const AppScreen& screen) -> Made {
        return makePartnersScreen(screen, environment, leaving(screen));
    });
}

}  // namespace quorva
