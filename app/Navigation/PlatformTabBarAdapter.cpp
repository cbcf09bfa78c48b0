/*
 * Drives the styled tab bar for the coordinator, by index and by screen kind. Screens are made by
 * the factory, wrapped in navigation stacks and then pushed or presented. In the other direction,
 * stack changes and tab selections are turned into a screen identity plus an is-root flag and
 * reported through tabStackWillShow. Weak references to the last pushed and last presented screens
 * let later queries recognise them without keeping them alive. The tabs have to be set before
 * pushes, pops and resets have a stack to work on.
 */
#include "app/Navigation/PlatformTabBarAdapter.h"

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewController.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "app/Utils/Navigation/DematCloseObserver.h"
#include "app/Utils/Navigation/NavigationController/MenuBurgerButton.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/Obsolescence/ObsolescenceAlertView.h"
#include "app/Utils/PopIn/ZNTAlertViewController.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"

#include <QtCore/QString>

namespace quorva {

namespace {

using platform::ui::ModalPresentationStyle;
using platform::ui::ModalTransitionStyle;

// Only the tab kinds have a bar item. For another kind the result is empty, and setTabs then
// leaves the screen's item unconfigured.
std::optional<TabBarItemType> tabType(AppScreen::Kind kind) {
    switch (kind) {
    case AppScreen::Kind::homeTab: return TabBarItemType::home;
    case AppScreen::Kind::openBetsTab: return TabBarItemType::openBets;
    case AppScreen::Kind::sportsTab: return TabBarItemType::sports;
    case AppScreen::Kind::boostedOddsTab: return TabBarItemType::boostedOdds;
    case AppScreen::Kind::tombraSportsTab: return TabBarItemType::tombraSports;
    default: return std::nullopt;
    }
}

AppScreenIdentity identityOf(AppScreen::Kind kind) {
    switch (kind) {
    case AppScreen::Kind::homeTab: return AppScreenIdentity::home;
    case AppScreen::Kind::openBetsTab: return AppScreenIdentity::openBets;
    case AppScreen::Kind::sportsTab: return AppScreenIdentity::sports;
    case AppScreen::Kind::boostedOddsTab: return AppScreenIdentity::boostedOdds;
    case AppScreen::Kind::tombraSportsTab: return AppScreenIdentity::tombraSports;
    case AppScreen::Kind::favoriteEvents: return AppScreenIdentity::favoriteEvents;
    default: return AppScreenIdentity::other;
    }
}

// The tab roots come from the screen factory; the pages a child coordinator pushes are told by
// their type.
AppScreenIdentity identityOf(const platform::ui::ViewController& controller) {
    // The match first: home's is made by the screen factory as a child screen.
    if (dynamic_cast<const MatchTabsViewController*>(&controller)) return AppScreenIdentity::match;
    // A factory kind settles the answer here: one without a case in the switch above gives other,
    // and the type checks below are not reached. Those serve screens the factory has no kind for.
    if (const auto kind = AppScreenFactory::kindOf(controller)) return identityOf(*kind);
    if (dynamic_cast<const SportDetailsViewController*>(&controller)) return AppScreenIdentity::sportDetails;
    if (dynamic_cast<const FavoriteEventsViewController*>(&controller)) return AppScreenIdentity::favoriteEvents;
    return AppScreenIdentity::other;
}

// The presenter's routes, taken through the coordinator's routing table.
class CoordinatorRoutes final : public TabBarCoordinatorProtocol {
public:
    // Kept as a reference, so the coordinator must outlive these routes and the adapter that
    // shares them.
    explicit CoordinatorRoutes(AppCoordinatorProtocol& coordinator) : m_coordinator(coordinator) {}
    void navigateToHome() override { m_coordinator.navigate(AppDestination::Home{}); }
    void navigateToKowPage() override { m_coordinator.navigate(AppDestination::KowPage{}); }

private:
    AppCoordinatorProtocol& m_coordinator;
};

}  // namespace

PlatformTabBarAdapter::PlatformTabBarAdapter(AppCoordinatorProtocol& coordinator,
                                             std::shared_ptr<const AppScreenFactory> screens,
                                             std::shared_ptr<ZNTTabBarPresenterProtocol> presenter,
                                             std::shared_ptr<TabBarClickTrackingProtocol> analytics,
                                             std::shared_ptr<platform::ui::ViewController> floatingButton, SideMenu menu,
                                             std::shared_ptr<platform::NotificationBroadcaster> broadcaster,
                                             std::shared_ptr<platform::DispatchQueueProtocol> aheadQueue)
    : m_coordinator(coordinator),
      m_screens(std::move(screens)),
      m_routes(std::make_shared<CoordinatorRoutes>(coordinator)),
      m_floatingButton(floatingButton) {
    // The floating button was already copied into its member by the initialiser list, so moving
    // the parameter away below does not empty m_floatingButton.
    ZNTTabBarController::Dependencies dependencies;
    dependencies.presenter = std::move(presenter);
    dependencies.coordinator = m_routes;
    dependencies.analytics = std::move(analytics);
    dependencies.floatingButtonViewController = std::move(floatingButton);
    dependencies.makeObsolescenceAlertView = [] { return ZNTBaseAlertView::make<ObsolescenceAlertView>(); };
    if (broadcaster) {
        // The presenter asks for the rating again each time the bet-slip area has closed.
        dependencies.observeDemat = [broadcaster](std::weak_ptr<ZNTTabBarPresenterProtocol> presenter) {
            // Holds the presenter weakly: a close reported after the presenter has gone does
            // nothing, and the observer does not prolong its life.
            auto observer = std::make_shared<DematCloseObserver>([presenter] {
                if (const auto strong = presenter.lock()) strong->dematDidClose();
            });
            broadcaster->registerObserver<DematObserving>(observer);
            // The token's release function ignores its argument and works on its captures. It
            // shares ownership of the broadcaster and the observer, so both are still there when
            // the token goes and the observer is unregistered.
            return ZNTTabBarController::ObservationToken(
                observer.get(), [broadcaster, observer](void*) { broadcaster->unregisterObserver<DematObserving>(observer.get()); });
        };
    }
    dependencies.menuViewController = menu.viewController;
    dependencies.refreshMenu = menu.refresh;
    dependencies.aheadQueue = std::move(aheadQueue);
    m_tabs = std::make_shared<ZNTTabBarController>(std::move(dependencies));
    if (menu.setCloseAction) {
        // The menu keeps this action, so it refers to the tab bar weakly; a strong reference could
        // tie the menu and the tab bar into a cycle, since the tab bar is also given the menu's
        // controller.
        menu.setCloseAction([tabs = std::weak_ptr<ZNTTabBarController>(m_tabs)] {
            if (const auto strong = tabs.lock()) strong->closeMenu();
        });
    }
    // Captures the bare adapter, which is why the destructor has to clear this callback.
    m_tabs->setDidSelectTab([this] { selectedTabDidChange(); });
}

// rootViewController() shares the tab bar with its callers, so it can outlive the adapter. The
// selection callback and the stack delegates all point back here and are cut first, otherwise a
// later tab change or push would call into a destroyed object.
PlatformTabBarAdapter::~PlatformTabBarAdapter() {
    m_tabs->setDidSelectTab(nullptr);
    for (const auto& tab : m_tabs->viewControllers()) {
        if (auto* navigation = dynamic_cast<platform::ui::NavigationController*>(tab.get())) navigation->setDelegate(nullptr);
    }
}

// Builds one stack per root, in the given order, so position n in the list is the index n used by
// selectTab, resetStack and navigationAt. The replacement is made without animation.
void PlatformTabBarAdapter::setTabs(const std::vector<AppScreen>& roots) {
    platform::ui::TabBarController::Controllers tabs;
    for (const auto& root : roots) {
        // A root that cannot be made leaves its tab an empty page: the other tabs keep their places.
        auto screen = m_screens->make(root);
        if (!screen) screen = std::make_shared<platform::ui::ViewController>();
        if (const auto type = tabType(root.kind)) configureTabBarItem(*screen, *type);
        addMenuBurgerButton(*screen, std::weak_ptr<ViewControllerMenuDelegate>(m_tabs));
        auto navigation = std::make_shared<ZNTNavigationController>(screen);
        // The delegate is a plain pointer to the adapter; through it willShow hears of pushes and
        // pops, including those made by child coordinators directly on the stack.
        navigation->setDelegate(this);
        tabs.push_back(navigation);
    }
    m_tabs->setViewControllers(tabs, false);
}

// Returns null for an index outside the tabs or a tab that is not a navigation stack, and callers
// must check for it. With five tabs, 0 to 4 are accepted while -1 and 5 give null. The lower bound
// is tested before the cast to an unsigned index.
platform::ui::NavigationController* PlatformTabBarAdapter::navigationAt(int index) const {
    const auto& tabs = m_tabs->viewControllers();
    if (index < 0 || index >= static_cast<int>(tabs.size())) return nullptr;
    return dynamic_cast<platform::ui::NavigationController*>(tabs[static_cast<std::size_t>(index)].get());
}

void PlatformTabBarAdapter::selectTab(int index) {
    m_tabs->setSelectedIndex(index);
    // Must follow the index change: the selected controller is by now the new tab, and that is
    // what gets recorded as the previous one.
    m_tabs->setPreviousController(m_tabs->selectedViewController());
    selectedTabDidChange();
}

void PlatformTabBarAdapter::closeMenu() {
    if (m_tabs->isViewLoaded()) m_tabs->closeMenuAnimation();
}

void PlatformTabBarAdapter::setFloatingButtonVisible(bool visible) {
    // The request is remembered even when there is no button or its view is not loaded, so
    // isFloatingButtonVisible() reports the last request and not the state of a widget.
    m_floatingButtonVisible = visible;
    if (m_floatingButton && m_floatingButton->isViewLoaded()) m_floatingButton->view()->setVisible(visible);
}

// Clears one tab without selecting it. Covering pages go first, then the stack drops to its root,
// both without animation. An index without a stack is ignored.
void PlatformTabBarAdapter::resetStack(int index) {
    auto* navigation = navigationAt(index);
    if (!navigation) return;
    dismissWhatCoversTheStack(*navigation);
    navigation->popToRootViewController(false);
}

// What the tab bar presents (a modal page, a sheet) covers the stack as well; the consent pop-in
// stays until the player has answered it.
void PlatformTabBarAdapter::dismissWhatCoversTheStack(platform::ui::NavigationController& navigation) {
    // This exception holds for each caller: a reset, or a push that resets first, still changes
    // the stack underneath while the pop-in stays on top.
    if (presentedScreen() == AppScreen::Kind::privacyPopin) return;
    if (navigation.presentedViewController() || m_tabs->presentedViewController()) navigation.dismiss(false);
}

// Returns true only once the push has been issued; false means no stack is selected or the screen
// could not be made. Making the screen comes before the reset, so a failure cannot leave the
// player on an emptied stack.
bool PlatformTabBarAdapter::pushOnSelectedTab(const AppScreen& screen, bool resetFirst, bool hidesBottomBar) {
    auto* navigation = navigationAt(m_tabs->selectedIndex());
    if (!navigation) return false;
    // A screen that cannot be made is not pushed, and the stack stays as it is.
    auto made = m_screens->make(screen);
    if (!made) return false;
    if (resetFirst) {
        navigation->popToRootViewController(false);
        dismissWhatCoversTheStack(*navigation);
    }
    // Set before the push, because the stack takes the flag into account while pushing.
    made->setHidesBottomBarWhenPushed(hidesBottomBar);
    navigation->pushViewController(made, true);
    // Weak, so remembering the screen for isSelectedTabPushing does not keep it alive after it is
    // popped.
    m_lastPushed = made;
    return true;
}

void PlatformTabBarAdapter::popSelectedTab() {
    if (auto* navigation = navigationAt(m_tabs->selectedIndex())) navigation->popViewController(true);
}

// Empty when there is no stack or nothing on it, which differs from other, the answer for a screen
// that exists but is not recognised.
std::optional<AppScreenIdentity> PlatformTabBarAdapter::topScreenOfSelectedTab() const {
    const auto* navigation = navigationAt(m_tabs->selectedIndex());
    if (!navigation || !navigation->topViewController()) return std::nullopt;
    return identityOf(*navigation->topViewController());
}

// Knows only the screen last pushed through pushOnSelectedTab; pushes made by child coordinators
// on the same stack are not recorded. Once that screen has finished appearing, or has been
// released, the answer is false.
bool PlatformTabBarAdapter::isSelectedTabPushing() const {
    const auto pushed = m_lastPushed.lock();
    return pushed && pushed->appearanceState() == platform::ui::AppearanceState::appearing;
}

// Called by a stack about to show a screen. The navigation bar is brought back each time, so a
// screen that hid it does not leave the next one without it. The coordinator is then told what is
// coming.
void PlatformTabBarAdapter::willShow(platform::ui::NavigationController& navigation,
                                     platform::ui::ViewController& controller, bool animated) {
    navigation.setNavigationBarHidden(false, animated);
    // Root means being the very first object of the stack, compared by address and not by kind: a
    // second screen of the same kind pushed higher up is not a root. The emptiness test protects
    // front().
    const bool isRoot = !navigation.viewControllers().empty() && navigation.viewControllers().front().get() == &controller;
    m_coordinator.tabStackWillShow(identityOf(controller), isRoot);
}

void PlatformTabBarAdapter::selectedTabDidChange() {
    // A stack shows its top screen again when its tab comes back: that screen decides, as when
    // it was pushed or popped to.
    auto* navigation = navigationAt(m_tabs->selectedIndex());
    auto* top = navigation ? navigation->topViewController() : nullptr;
    if (!top) return;
    // There is a top screen at this point, so the stack has a first element to compare with.
    m_coordinator.tabStackWillShow(identityOf(*top), navigation->viewControllers().front().get() == top);
}

// Makes the screen, picks the style and records what was presented for presentedScreen(). A screen
// that cannot be made changes neither the display nor the record.
void PlatformTabBarAdapter::present(const AppScreen& screen, Presentation presentation) {
    auto made = m_screens->make(screen);
    if (!made) return;
    std::shared_ptr<platform::ui::ViewController> presented = made;
    switch (presentation) {
    case Presentation::sheet:
    case Presentation::system:
        presented->setModalPresentationStyle(ModalPresentationStyle::pageSheet);
        break;
    case Presentation::fullScreen: {
        auto navigation = std::make_shared<ZNTNavigationController>(made);
        navigation->setNavigationBarHidden(true);
        navigation->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
        // The wrapping stack is what the tab bar will report as presented, so it must be the
        // recorded object. Recording the inner screen would make presentedScreen() answer
        // childScreen.
        presented = navigation;
        break;
    }
    case Presentation::alert:
        // In the pop-in card, its own navigation stack over the whole window.
        m_presented = presentAlert(*m_tabs, made, false, true);
        m_presentedKind = screen.kind;
        // Leaves early because presentAlert has done the presenting; the shared ending would
        // present a second time.
        return;
    }
    m_presented = presented;
    m_presentedKind = screen.kind;
    m_tabs->present(presented, true);
}

// The recorded kind is trusted only while the recorded object is the one on display, since
// dismissing does not clear it. If a sheet was closed and a child screen then presents something
// of its own, the pointers differ and the answer is childScreen, not the sheet's old kind.
std::optional<AppScreen::Kind> PlatformTabBarAdapter::presentedScreen() const {
    const auto presented = m_tabs->presentedViewController();
    if (!presented) return std::nullopt;
    if (presented == m_presented.lock()) return m_presentedKind;
    return AppScreen::Kind::childScreen;
}

// The completion also runs when nothing is presented, at once and before this returns, so callers
// can chain their next step without checking first. An empty completion is accepted.
void PlatformTabBarAdapter::dismissPresented(bool animated, std::function<void()> completion) {
    if (!m_tabs->presentedViewController()) {
        if (completion) completion();
        return;
    }
    m_tabs->dismiss(animated, std::move(completion));
}

void PlatformTabBarAdapter::showErrorAlert(const std::string& title, const std::string& message,
                                           const std::string& primaryTitle, std::function<void()> primaryAction,
                                           const std::string& secondaryTitle) {
    // The qualified name is needed: inside the member, the plain name would find the member itself
    // and hide the free function.
    quorva::showErrorAlert(*m_tabs, QString::fromStdString(title), QString::fromStdString(message),
                           QString::fromStdString(primaryTitle), std::move(primaryAction),
                           QString::fromStdString(secondaryTitle));
}

// The three-answer question; the answers go to the tab bar's presenter.
void PlatformTabBarAdapter::showAppRatingPopup() { m_tabs->showAppRatingPopup(); }

void PlatformTabBarAdapter::handleKowletLink(const std::string& url) { m_tabs->presenter()->handleKowletLink(url); }

}  // namespace quorva
