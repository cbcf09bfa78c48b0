/*
 * Registers with the navigation the two builders of the bet-slip area, one for its coordinator and
 * one for its container with the cart, codes and my-bets pages. Both share one State, through
 * which the coordinator's callbacks later find the container and present screens over it.
 * Presenters get routes that lead to the coordinator, which in turn calls the present helpers
 * here. The coordinator has to be built before the area, because the area builder reads it from
 * State to connect the routes.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/DematAreaBuilder.h"

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridViewController.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareViewController.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareViewController.h"
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinator.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewController.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewController.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsViewController.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTabViewController.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsViewController.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsRootViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsOpener.h"
#include "app/Navigation/DesktopNavigation.h"
#include "app/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Navigation/NotBuiltViewController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/BarButtonItem.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

namespace quorva {

namespace {

// Kept alive by the two registered builders. The coordinators and the container are held weakly,
// so State does not prolong their life, and each helper has to lock them and cope with their
// absence.
struct State {
    DematAreaBuilder::Dependencies dependencies;
    std::weak_ptr<AppCoordinatorProtocol> appCoordinator;
    std::weak_ptr<DematCoordinator> coordinator;
    std::weak_ptr<DematViewController> container;
};

// The code details, full screen over the area, on the slip or on the first one.
void presentQRCodeDetails(const std::shared_ptr<State>& state, const std::optional<std::string>& betSlipId) {
    const auto container = state->container.lock();
    if (!container || !state->dependencies.codesDetailsPresenter) return;
    auto presenter = state->dependencies.codesDetailsPresenter();
    if (!presenter) return;
    // The presenter gets a weak coordinator, so the route does nothing once the coordinator is
    // gone and does not keep it alive.
    const std::weak_ptr<DematCoordinator> weakCoordinator = state->coordinator;
    presenter->setRoutes({[weakCoordinator] {
        if (const auto coordinator = weakCoordinator.lock()) coordinator->goToPointsOfSaleMap();
    }});
    // The back button, and a pager left without slips, dismiss it.
    auto details = std::make_shared<MyQRCodesDetailsViewController>(presenter, betSlipId, [weakContainer = state->container] {
        // The area presented the details, so the area dismisses them, without animation, just as
        // they were shown.
        if (const auto area = weakContainer.lock()) area->dismiss(false);
    });
    details->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    container->present(details, false);
}

// The combi-boost grid over the area, in its own stack whose back button closes it.
// A screen over the area in a stack of its own, its back button closing it.
void presentOverArea(const std::shared_ptr<State>& state, const std::shared_ptr<platform::ui::ViewController>& screen,
                     const std::string& backIdentifier) {
    const auto container = state->container.lock();
    if (!container) return;
    QIcon back;
    if (const auto image = ResourceLookup::image(R::image::navigationHorizontalChevron(), QSize(20, 20))) {
        // The chevron image is flipped left to right to serve as a back arrow. If the image is not
        // found the icon stays empty, but the button still closes the screen.
        back = QIcon(QPixmap::fromImage(image->mirrored(true, false)));
    }
    auto item = std::make_shared<platform::ui::BarButtonItem>(back, [weakContainer = state->container] {
        if (const auto area = weakContainer.lock()) area->dismiss(true);
    });
    item->setAccessibilityIdentifier(backIdentifier);
    // The button goes on the screen's own navigation item because the screen is the root of the
    // new stack, with nothing below it to go back to.
    screen->navigationItem().setLeftBarButtonItem(item);
    auto navigation = std::make_shared<ZNTNavigationController>(screen);
    navigation->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    container->present(navigation, true);
}

void presentCombiBoostGrid(const std::shared_ptr<State>& state) {
    // The area is checked before the presenter is created, so nothing is built when there is
    // nowhere to show it.
    if (!state->container.lock() || !state->dependencies.combiBoostGridPresenter) return;
    presentOverArea(state, std::make_shared<CombiBoostGridViewController>(state->dependencies.combiBoostGridPresenter()),
                    "vod.evidavozide.combiBoost.grid.back");
}

// Returns true only once the screen has been handed over for presentation. A missing area, a
// missing factory or a factory that gives no screen returns false, so the coordinator can tell
// that nothing opened.
bool presentDetailsLive(const std::shared_ptr<State>& state, std::int64_t eventId) {
    if (!state->container.lock() || !state->dependencies.detailsLiveScreen) return false;
    auto screen = state->dependencies.detailsLiveScreen(eventId);
    if (!screen) return false;
    presentOverArea(state, screen, "vod.evidavozide.detailsLive.back");
    return true;
}

// The share screen of a slip, full screen over the area: the pool-game ticket for a pool-game
// slip, the odds ticket for the others.
void presentBetShare(const std::shared_ptr<State>& state, const std::string& betSlipId, const BetSlipType& type) {
    const auto container = state->container.lock();
    if (!container) return;
    std::shared_ptr<platform::ui::ViewController> screen;
    // Each branch needs only its own presenter factory. If that one is not set, nothing is shown,
    // and the other kind of slip still works.
    if (std::holds_alternative<BetSlipType::TombraSport>(type.value)) {
        if (!state->dependencies.tombraSportsBetSharePresenter) return;
        screen = std::make_shared<TombraSportsBetShareViewController>(state->dependencies.tombraSportsBetSharePresenter(), betSlipId,
                                                                      type, state->dependencies.shareFolder);
    } else {
        if (!state->dependencies.betSharePresenter) return;
        screen = std::make_shared<BetShareViewController>(state->dependencies.betSharePresenter(), betSlipId, type,
                                                          state->dependencies.shareFolder);
    }
    screen->setModalPresentationStyle(platform::ui::ModalPresentationStyle::fullScreen);
    container->present(screen, true);
}

// The grids of a stored pool-game slip, read-only, over the area.
void presentMyGrids(const std::shared_ptr<State>& state, const std::string& betSlipId) {
    if (!state->container.lock() || !state->dependencies.myGridsPresenter) return;
    auto presenter = state->dependencies.myGridsPresenter();
    if (!presenter) return;
    // The statistics stay in the area, over the grids.
    presenter->setRoutes({[weak = state->coordinator](std::int64_t eventId, const std::string& gridType) {
        if (const auto coordinator = weak.lock()) coordinator->showStatsWidgets(eventId, gridType);
    }});
    presentOverArea(state, std::make_shared<TombraSportsMyGridsViewController>(presenter, betSlipId),
                    "vod.evidavozide.tombraSports.myGrids.back");
}

// A validated pool-game slip followed live, over the area.
void presentPoolMyBets(const std::shared_ptr<State>& state, const std::string& betSlipId) {
    // Three things can stop the screen quietly: no area, no factory, or a factory that returns no
    // presenter.
    if (!state->container.lock() || !state->dependencies.poolMyBetsPresenter) return;
    auto presenter = state->dependencies.poolMyBetsPresenter();
    if (!presenter) return;
    presentOverArea(state, std::make_shared<TombraSportsMyBetsRootViewController>(presenter, betSlipId),
                    "vod.evidavozide.tombraSports.myBets.back");
}

// The routes are filled by position, so their order must follow the members of
// MyBetsPresenter::Routes. Two neighbours of the same signature, such as the map and home routes,
// could be swapped without a compile error.
MyBetsPresenter::Routes myBetsRoutes(const std::weak_ptr<DematCoordinator>& weak) {
    // Makes a callback for a fixed app destination. The inner lambda holds its own copies of the
    // destination and the weak coordinator, so it stays valid after this function returns.
    const auto app = [weak](AppCoordinatorDestination destination) {
        return [weak, destination] {
            if (const auto c = weak.lock()) c->navigateApp(destination);
        };
    };
    return {[weak](std::int64_t eventId) {
                if (const auto c = weak.lock()) c->goToDetailsLive(eventId);
            },
            [weak](const std::string& betSlipId, const BetSlipType& type) {
                if (const auto c = weak.lock()) c->goToBetShare(betSlipId, type);
            },
            [weak](const std::string& betSlipId) {
                if (const auto c = weak.lock()) c->navigate(DematDestination::MyBetsTombraGrids{betSlipId});
            },
            [weak] {
                if (const auto c = weak.lock()) c->goToPointsOfSaleMap();
            },
            [weak] {
                if (const auto c = weak.lock()) c->goToHome();
            },
            app(AppDestination::ManageCookies{}),
            app(AppDestination::SystemNotificationSettings{})};
}

}  // namespace

void DematAreaBuilder::install(DesktopNavigation& navigation, Dependencies dependencies) {
    // The coordinator and container start empty and are filled in by the builders below. The app
    // coordinator is read once, here, so it must already be set on the navigation when install
    // runs.
    auto state = std::make_shared<State>(State{std::move(dependencies), navigation.coordinator(), {}, {}});
    navigation.setDematCoordinatorBuilder([state]() -> std::shared_ptr<DematCoordinatorProtocol> {
        // The coordinator's callbacks hold State weakly, so only the builders keep it alive. Once
        // they are gone, the callbacks do nothing.
        const std::weak_ptr<State> weakState = state;
        auto coordinator = std::make_shared<DematCoordinator>(DematCoordinator::Dependencies{
            state->dependencies.cartUseCase, state->dependencies.cartStore, state->appCoordinator,
            [weakState](const std::optional<std::string>& betSlipId) {
                if (const auto s = weakState.lock()) presentQRCodeDetails(s, betSlipId);
            },
            state->dependencies.boostedOddsCartUseCase,
            [weakState] {
                if (const auto s = weakState.lock()) presentCombiBoostGrid(s);
            },
            [weakState](const std::string& betSlipId, const BetSlipType& type) {
                if (const auto s = weakState.lock()) presentBetShare(s, betSlipId, type);
            },
            [weakState](std::int64_t eventId) {
                const auto s = weakState.lock();
                // A State that is gone counts as not shown, like the failures inside
                // presentDetailsLive.
                return s && presentDetailsLive(s, eventId);
            },
            [weakState](std::int64_t eventId, const std::optional<std::string>& tombraSportType) {
                // Over whatever the area shows on top, so that closing them comes back to it.
                const auto s = weakState.lock();
                // Without State or an area there is no screen to open the statistics over, and the
                // request is dropped.
                const auto container = s ? s->container.lock() : nullptr;
                if (container) {
                    StatsWidgetTabsOpener::showStatsWidgets(ViewControllerHelpers::topMostViewController(container.get()),
                                                            eventId, tombraSportType);
                }
            },
            [weakState](const std::string& betSlipId) {
                if (const auto s = weakState.lock()) presentMyGrids(s, betSlipId);
            },
            [weakState](const std::string& betSlipId) {
                if (const auto s = weakState.lock()) presentPoolMyBets(s, betSlipId);
            }});
        // State keeps only a weak pointer, so the caller must hold the returned coordinator;
        // otherwise it is destroyed and the area is built without routes.
        state->coordinator = coordinator;
        return coordinator;
    });
    // Each build creates new presenters and pages, and the helpers then present over the latest
    // container.
    navigation.screens().registerBuilder(AppScreen::Kind::dematArea, [state](const AppScreen&) {
        // The cart, codes and demat factories are called without a check, so they must be set
        // before the area is built. Only the my-bets factory may be absent.
        auto presenter = state->dependencies.cartPresenter();
        auto cartPage = std::make_shared<MyCartTabViewController>(presenter);
        auto codesPresenter = state->dependencies.codesPresenter();
        auto codesPage = std::make_shared<MyQRCodesTabViewController>(codesPresenter, state->dependencies.broadcaster);
        auto myBetsPresenter = state->dependencies.myBetsPresenter ? state->dependencies.myBetsPresenter() : nullptr;
        std::shared_ptr<platform::ui::ViewController> betsPage;
        if (myBetsPresenter) {
            betsPage = std::make_shared<MyBetsTabViewController>(myBetsPresenter, state->dependencies.broadcaster);
        } else {
            // A missing my-bets factory, or one that returns nothing, still leaves a third page,
            // so Pages keeps its full set.
            betsPage = std::make_shared<NotBuiltViewController>("myBets");
        }
        auto dematPresenter = state->dependencies.dematPresenter();
        // The coordinator is passed on as the weak pointer from State, which is empty if no
        // coordinator has been built.
        dematPresenter->setCoordinator(state->coordinator);
        auto container = std::make_shared<DematViewController>(
            DematViewController::Pages{cartPage, codesPage, betsPage}, dematPresenter,
            [weak = std::weak_ptr<CartPresenter>(presenter)] {
                // The container's callback holds the cart presenter weakly, so it does not extend
                // the presenter's life, and a late call finds nothing to reload.
                if (const auto cart = weak.lock()) cart->reloadCarts(true);
            });
        // From here on the present helpers can find the area. It is recorded before the
        // coordinator receives the container and before any route is connected.
        state->container = container;
        // Without a live coordinator the area is still returned, but its pages get no routes from
        // here.
        if (const auto coordinator = state->coordinator.lock()) {
            coordinator->setContainer(container);
            const std::weak_ptr<DematCoordinator> weak = coordinator;
            // The four routes share one signature and are matched by position: codes page, home,
            // boosted odds, combi-boost grid. A changed order would compile and lead to the wrong
            // screen.
            presenter->setRoutes({[weak] {
                                      if (const auto c = weak.lock()) c->navigate(DematDestination::MyQrCodes{});
                                  },
                                  [weak] {
                                      if (const auto c = weak.lock()) c->goToHome();
                                  },
                                  [weak] {
                                      if (const auto c = weak.lock()) c->goToBoostedOdds();
                                  },
                                  [weak] {
                                      if (const auto c = weak.lock()) c->goToCombiBoostGrid();
                                  }});
            // These routes are positional too: back to the cart page, details of a slip, grids of
            // a slip, home. The middle two both take a slip identifier, so only their order tells
            // them apart.
            codesPresenter->setRoutes({[weak] {
                                           if (const auto c = weak.lock()) c->showMyCartPage();
                                       },
                                       [weak](const std::string& betSlipId) {
                                           if (const auto c = weak.lock()) c->goToQRCodeDetails(betSlipId);
                                       },
                                       [weak](const std::string& betSlipId) {
                                           if (const auto c = weak.lock()) c->goToMyTombraGrids(betSlipId);
                                       },
                                       [weak] {
                                           if (const auto c = weak.lock()) c->goToHome();
                                       }});
            // The presenter is null when the placeholder page is used, hence the check.
            if (myBetsPresenter) myBetsPresenter->setRoutes(myBetsRoutes(weak));
        }
        // The caller receives the owning pointer. When the area is released, the weak one in State
        // expires and the present helpers return without showing anything.
        return std::shared_ptr<platform::ui::ViewController>(container);
    });
}

}  // namespace quorva
