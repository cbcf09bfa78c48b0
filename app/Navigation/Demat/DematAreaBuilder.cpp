#include "app/Navigation/Demat/DematAreaBuilder.h"

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridViewController.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareViewController.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareViewController.h"
#include "app/Feature/Deruv/CartFeature/Presentation/MyCartTabViewController.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinator.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematNavigationController.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewController.h"
#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsTabViewController.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsViewController.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesTabViewController.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsViewController.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsRootViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsOpener.h"
#include "app/Navigation/DesktopNavigation.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Helpers/Overloaded.h"
#include "app/Utils/Helpers/ViewControllerHelpers.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/TableView.h"
#include "widgetshared/AppConstants.h"

#include <QtCore/QPointer>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

namespace quorva {

namespace {

// The area as built: its stack, its container and pages, and the presenters the coordinator
// of each opening is wired to.
struct Area {
    std::shared_ptr<DematNavigationController> navigation;
    std::shared_ptr<DematViewController> container;
    std::shared_ptr<MyCartTabViewController> cartPage;
    std::shared_ptr<MyBetsTabViewController> betsPage;
    bool betsPagePrepared = false;
    std::shared_ptr<CartPresenter> cart;
    std::shared_ptr<MyQRCodesPresenter> codes;
    std::shared_ptr<MyBetsPresenter> myBets;
    std::shared_ptr<DematPresenter> demat;
    // The colours its widgets took when they were made.
    Appearance appearance = Appearance::light;
};

struct State {
    DematAreaBuilder::Dependencies dependencies;
    // Also the observer of the sheet's swipe down.
    std::weak_ptr<AppCoordinator> appCoordinator;
    // The coordinator of the opening under way.
    std::weak_ptr<DematCoordinator> coordinator;
    // Kept between openings: building it again costs more than a frame.
    std::shared_ptr<Area> area;
    // Readying the area while it is closed.
    struct Ahead {
        QPointer<platform::ui::Window> window;
        platform::Cancellable carts;
        bool pending = false;
    } ahead;
};

// The stack of the area built last.
std::weak_ptr<DematNavigationController> areaStack(const State& state) {
    return state.area ? state.area->navigation : nullptr;
}

// Takes `screen` off the area's stack when it is on top.
void popBack(const std::weak_ptr<DematNavigationController>& weakNavigation,
             const std::weak_ptr<platform::ui::ViewController>& weakScreen) {
    const auto navigation = weakNavigation.lock();
    const auto screen = weakScreen.lock();
    if (navigation && screen && navigation->topViewController() == screen.get()) navigation->popViewController(true);
}

// A screen pushed with the bar: its back chevron, named for the walks, takes it off the stack.
std::shared_ptr<platform::ui::ViewController> withBackItem(const std::shared_ptr<State>& state,
                                                           const std::shared_ptr<platform::ui::ViewController>& screen,
                                                           const std::string& backIdentifier) {
    QIcon back;
    if (const auto image = ResourceLookup::image(R::image::navigationHorizontalChevron(), QSize(20, 20))) {
        back = QIcon(QPixmap::fromImage(image->mirrored(true, false)));
    }
    auto item = std::make_shared<platform::ui::BarButtonItem>(
        back, [weakNavigation = areaStack(*state), weakScreen = std::weak_ptr<platform::ui::ViewController>(screen)] {
            popBack(weakNavigation, weakScreen);
        });
    item->setAccessibilityIdentifier(backIdentifier);
    screen->navigationItem().setLeftBarButtonItem(item);
    return screen;
}

// The code details, on the slip or on the first one; its own back button, and a pager left
// without slips, take it off the stack.
std::shared_ptr<platform::ui::ViewController> makeQRCodeDetails(const std::shared_ptr<State>& state,
                                                                const std::optional<std::string>& betSlipId) {
    if (!state->dependencies.codesDetailsPresenter) return nullptr;
    auto presenter = state->dependencies.codesDetailsPresenter();
    if (!presenter) return nullptr;
    presenter->setRoutes({[weak = state->coordinator] {
        if (const auto coordinator = weak.lock()) coordinator->goToPointsOfSaleMap();
    }});
    auto close = std::make_shared<std::function<void()>>();
    auto details = std::make_shared<MyQRCodesDetailsViewController>(presenter, betSlipId, [close] {
        if (*close) (*close)();
    });
    *close = [weakNavigation = areaStack(*state), weakScreen = std::weak_ptr<platform::ui::ViewController>(details)] {
        popBack(weakNavigation, weakScreen);
    };
    return details;
}

// The share screen of a slip: the pool-game ticket for a pool-game slip, the odds ticket for
// the others.
std::shared_ptr<platform::ui::ViewController> makeBetShare(const std::shared_ptr<State>& state, const DematDestination::BetShare& share) {
    const auto& d = state->dependencies;
    if (std::holds_alternative<BetSlipType::TombraSport>(share.betSlipType.value)) {
        if (!d.tombraSportsBetSharePresenter) return nullptr;
        return std::make_shared<TombraSportsBetShareViewController>(d.tombraSportsBetSharePresenter(), share.betSlipId,
                                                                    share.betSlipType, d.shareFolder);
    }
    if (!d.betSharePresenter) return nullptr;
    return std::make_shared<BetShareViewController>(d.betSharePresenter(), share.betSlipId, share.betSlipType, d.shareFolder);
}

// The grids of a stored pool-game slip, read-only; their statistics open over them.
std::shared_ptr<platform::ui::ViewController> makeMyGrids(const std::shared_ptr<State>& state, const std::string& betSlipId) {
    if (!state->dependencies.myGridsPresenter) return nullptr;
    auto presenter = state->dependencies.myGridsPresenter();
    if (!presenter) return nullptr;
    presenter->setRoutes({[weak = state->coordinator](std::int64_t eventId, const std::string& gridType) {
        if (const auto coordinator = weak.lock()) coordinator->showStatsWidgets(eventId, gridType);
    }});
    return withBackItem(state, std::make_shared<TombraSportsMyGridsViewController>(presenter, betSlipId),
                        "vod.evidavozide.tombraSports.myGrids.back");
}

std::shared_ptr<platform::ui::ViewController> makeScreen(const std::shared_ptr<State>& state, const DematAreaScreen& screen) {
    using namespace DematDestination;
    using DematScreen::QRCodeDetails;
    using MyBetsDestination::DetailsLive;
    const auto& d = state->dependencies;
    return std::visit(
        Overloaded{
            [&](const QRCodeDetails& s) { return makeQRCodeDetails(state, s.betSlipId); },
            [&](const MyTombraGrids& s) { return makeMyGrids(state, s.betSlipId); },
            [&](const MyBetsTombraGrids& s) -> std::shared_ptr<platform::ui::ViewController> {
                auto presenter = d.poolMyBetsPresenter ? d.poolMyBetsPresenter() : nullptr;
                if (!presenter) return nullptr;
                return withBackItem(state, std::make_shared<TombraSportsMyBetsRootViewController>(presenter, s.betSlipId),
                                    "vod.evidavozide.tombraSports.myBets.back");
            },
            [&](const BetShare& s) { return makeBetShare(state, s); },
            [&](const PointsOfSaleMap&) { return d.pointsOfSaleMapScreen ? d.pointsOfSaleMapScreen() : nullptr; },
            [&](const CombiBoostGrid&) -> std::shared_ptr<platform::ui::ViewController> {
                if (!d.combiBoostGridPresenter) return nullptr;
                return withBackItem(state, std::make_shared<CombiBoostGridViewController>(d.combiBoostGridPresenter()),
                                    "vod.evidavozide.combiBoost.grid.back");
            },
            [&](const DetailsLive& s) -> std::shared_ptr<platform::ui::ViewController> {
                auto live = d.detailsLiveScreen ? d.detailsLiveScreen(s.eventId) : nullptr;
                if (!live) return nullptr;
                live->setHidesBottomBarWhenPushed(true);
                return withBackItem(state, live, "vod.evidavozide.detailsLive.back");
            },
        },
        screen);
}

MyBetsPresenter::Routes myBetsRoutes(const std::weak_ptr<DematCoordinator>& weak) {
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

// The area is built with its pages, the cart page selected; its presenters' routes are set
// when an opening wires it to its coordinator.
std::shared_ptr<Area> build(const std::shared_ptr<State>& state) {
    const auto& d = state->dependencies;
    auto area = std::make_shared<Area>();
    area->appearance = currentAppearance();
    area->cart = d.cartPresenter();
    area->cartPage = std::make_shared<MyCartTabViewController>(area->cart);
    area->codes = d.codesPresenter();
    auto codesPage = std::make_shared<MyQRCodesTabViewController>(area->codes, d.broadcaster);
    area->myBets = d.myBetsPresenter();
    area->betsPage = std::make_shared<MyBetsTabViewController>(area->myBets, d.broadcaster);
    area->demat = d.dematPresenter();
    area->container = std::make_shared<DematViewController>(
        DematViewController::Pages{area->cartPage, codesPage, area->betsPage}, area->demat,
        [weak = std::weak_ptr<CartPresenter>(area->cart)] {
            if (const auto cart = weak.lock()) cart->reloadCarts(true);
        });
    area->navigation = std::make_shared<DematNavigationController>(
        area->container, [weakState = std::weak_ptr<State>(state)](const DematAreaScreen& screen) {
            const auto s = weakState.lock();
            return s ? makeScreen(s, screen) : nullptr;
        });
    // The swipe down is announced by the app coordinator, as the sheet's presentation delegate.
    area->navigation->setPresentationDelegate({[app = state->appCoordinator] {
                                                   if (const auto coordinator = app.lock()) coordinator->dematAreaWillDismiss();
                                               },
                                               [app = state->appCoordinator] {
                                                   if (const auto coordinator = app.lock()) coordinator->dematAreaDidDismiss();
                                               }});
    area->container->setSwipeDownAction([weak = std::weak_ptr<DematNavigationController>(area->navigation)] {
        if (const auto sheet = weak.lock()) sheet->dismissBySwipe();
    });
    // As the tab bar presents it: a sheet.
    area->navigation->setModalPresentationStyle(platform::ui::ModalPresentationStyle::pageSheet);
    return area;
}

// A kept area opens again as a new one would: off screen, in the colours of the moment, at
// the root of its stack with nothing presented, on the cart page (which reloads the cart as
// it appears). One left elsewhere is built anew: turning its pages while it is off screen
// would tell them they appear.
bool canReopen(const std::shared_ptr<Area>& area) {
    if (!area) return false;
    const auto& navigation = *area->navigation;
    return !navigation.window() && !navigation.presentingViewController() && !navigation.presentedViewController() &&
           navigation.viewControllers().size() == 1 && area->appearance == currentAppearance() &&
           area->container->selectedPage() == DematPageIndex::myCart;
}

// The cart page of a closed area fills its table with the carts as they are, its widgets shown
// in the window beside its edge, where nothing of them is drawn, at the size the sheet takes so
// that they are styled and laid out, then hidden and taken out again. Nothing appears: no
// screen of the area is told so. False when the page only readied a new kind of row.
bool fillOffScreen(Area& area, platform::ui::Window& window) {
    QWidget* view = area.navigation->view();
    view->setParent(&window);
    view->setGeometry(window.frameOfPresented(*area.navigation).translated(window.width(), 0));
    view->show();
    const bool filled = area.cartPage->fillAhead();
    view->hide();
    view->setParent(nullptr);
    return filled;
}

// Readies the area for its next opening, a step per frame: built with its views if there is
// none that can open again, then its bets page's view made, then each new kind of row of its
// cart page readied, then the page filled. An opening meanwhile takes the area as far as it got
// (its showing fills the page) and ends the steps; a step already asked for is not asked again.
void prepareAhead(const std::shared_ptr<State>& state) {
    if (state->ahead.pending || !state->ahead.window) return;
    const auto area = state->area;
    if (area && area->navigation->window()) return;
    state->ahead.pending = true;
    state->dependencies.afterNextFrame([weakState = std::weak_ptr<State>(state)] {
        const auto s = weakState.lock();
        if (!s) return;
        s->ahead.pending = false;
        if (!s->ahead.window || (s->area && s->area->navigation->window())) return;
        if (!canReopen(s->area)) {
            s->area = build(s);
            s->area->navigation->loadViewIfNeeded();
            return prepareAhead(s);
        }
        if (!s->area->betsPagePrepared) {
            s->area->betsPagePrepared = true;
            s->area->betsPage->prepareAhead();
            return prepareAhead(s);
        }
        if (!fillOffScreen(*s->area, *s->ahead.window)) prepareAhead(s);
    });
}

// Hands the area to the coordinator of this opening and leads the pages' buttons to it.
void wire(Area& area, const std::shared_ptr<DematCoordinator>& coordinator) {
    area.demat->setCoordinator(coordinator);
    if (!coordinator) return;
    coordinator->setContainer(area.container);
    coordinator->setNavigation(area.navigation);
    const std::weak_ptr<DematCoordinator> weak = coordinator;
    area.cart->setRoutes({[weak] {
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
    area.codes->setRoutes({[weak] {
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
    area.myBets->setRoutes(myBetsRoutes(weak));
}

}  // namespace

void DematAreaBuilder::install(DesktopNavigation& navigation, Dependencies dependencies) {
    auto state = std::make_shared<State>(State{std::move(dependencies), navigation.coordinator(), {}, nullptr, {}});
    navigation.setDematCoordinatorBuilder([state]() -> std::shared_ptr<DematCoordinatorProtocol> {
        const auto& d = state->dependencies;
        auto coordinator = std::make_shared<DematCoordinator>(DematCoordinator::Dependencies{
            d.cartUseCase, d.cartStore, state->appCoordinator, d.boostedOddsCartUseCase, d.hasValidQRCode, d.hasStoredBet,
            [] { return ZNTWidgetCommon::AppConstants::isSmallScreen(); },
            [weakState = std::weak_ptr<State>(state)](std::int64_t eventId, const std::optional<std::string>& tombraSportType) {
                // Over whatever the area shows on top, so that closing them comes back to it.
                const auto s = weakState.lock();
                const auto area = s ? areaStack(*s).lock() : nullptr;
                if (area) {
                    StatsWidgetTabsOpener::showStatsWidgets(ViewControllerHelpers::topMostViewController(area.get()), eventId,
                                                            tombraSportType);
                }
            }});
        state->coordinator = coordinator;
        return coordinator;
    });
    navigation.screens().registerBuilder(AppScreen::Kind::dematArea, [state](const AppScreen&) {
        if (canReopen(state->area)) {
            // A new area shows the top of the cart.
            if (auto* table = state->area->cartPage->tableView()) table->setContentOffset(QPointF(0, 0));
        } else {
            state->area = build(state);
        }
        wire(*state->area, state->coordinator.lock());
        return std::shared_ptr<platform::ui::ViewController>(state->area->navigation);
    });
    const auto& d = state->dependencies;
    if (!d.afterLaunch || !d.afterNextFrame || !d.observeCarts) return;
    d.afterLaunch([weakState = std::weak_ptr<State>(state), window = QPointer<platform::ui::Window>(&navigation.window())] {
        const auto s = weakState.lock();
        if (!s) return;
        s->ahead.window = window;
        // The observation calls back as it starts: the first step is asked for then.
        s->ahead.carts = s->dependencies.observeCarts([weakState] {
            if (const auto s = weakState.lock()) prepareAhead(s);
        });
    });
}

}  // namespace quorva
