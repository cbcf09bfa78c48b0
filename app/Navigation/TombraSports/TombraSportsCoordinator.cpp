/*
 * Turns a pool-game destination into a page selection, a pushed grid screen or a presented web
 * page. The navigate method dispatches each destination to one handler, and the handlers fetch the
 * navigation stack anew through the injected function instead of keeping it. Pages are selected on
 * the stack's first screen, while grid details are pushed on top of it through push, which also
 * sets the back-gesture rule. A handler whose stack, tab screen or tab bar is not available
 * returns without navigating.
 */
#include "app/Navigation/TombraSports/TombraSportsCoordinator.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultedGridViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTabViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsOpener.h"
#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Helpers/Overloaded.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/NavigationController.h"

#include <QtCore/QString>

namespace quorva {

void TombraSportsCoordinator::navigate(const TombraSportsCoordinatorDestination& destination) {
    using namespace TombraSportsDestination;
    // The visitor needs a handler for each alternative, so a destination added to the variant
    // without one here does not compile.
    std::visit(Overloaded{
                   [this](const ResultsGrids& d) { showResults(d.filterTombraTypeDeeplinkId); },
                   [this](const OpenGridsDetails& d) { showOpenGridsDetails(d.tombraTypeDeeplinkId); },
                   [this](const ShowGridsDetails& d) { showGridsDetails(d.numTirInterne); },
                   [this](const ResultedGridDetails& d) { showResultedGridDetails(d.numTirInterne); },
                   [this](const ReportEstimatorDetails& d) { showReportEstimatorDetails(d.numTirInterne); },
                   [this](const Demat& d) {
                       // The pool-game stack is brought back to its root before the app
                       // coordinator takes over, and this happens even when that coordinator is
                       // gone.
                       returnToRoot();
                       const auto app = m_deps.appCoordinator.lock();
                       if (!app) return;
                       app->navigate(AppDestination::Demat{d.destination});
                   },
                   [this](const Stats& d) {
                       StatsWidgetTabsOpener::showStatsWidgets(navigationController(), d.eventId, d.tombraSportType);
                   },
                   [this](const OpenGrids&) { selectPage(TombraSportsTabViewController::PageIndex::openGrids); },
                   [this](const ReportEstimator&) { selectPage(TombraSportsTabViewController::PageIndex::reportEstimator); },
                   [this](const TombraHelp&) { showHelp(); },
               },
               destination);
}

// Null when no provider was injected, or when the provider has no stack to give, so callers test
// the result before using it.
platform::ui::NavigationController* TombraSportsCoordinator::navigationController() const {
    return m_deps.navigationController ? m_deps.navigationController() : nullptr;
}

// Any screen presented over the tab bar is dismissed first, then the stack is emptied down to its
// root. Both go without animation, so that the page selection or navigation that follows does not
// overlap a transition.
void TombraSportsCoordinator::returnToRoot() {
    if (const auto tabs = m_deps.tabBar.lock(); tabs && tabs->presentedScreen()) tabs->dismissPresented(false, {});
    if (auto* navigation = navigationController()) navigation->popToRootViewController(false);
}

// Unlike returnToRoot, this leaves a screen presented over the tab bar where it is and lets the
// caller choose the animation.
void TombraSportsCoordinator::popToRoot(bool animated) {
    if (auto* navigation = navigationController()) navigation->popToRootViewController(animated);
}

// The root cannot be popped: a stack of one screen refuses the gesture, a stack of two allows it.
// A missing stack refuses it too.
bool TombraSportsCoordinator::shouldBeginInteractivePop() const {
    const auto* navigation = m_deps.navigationController ? m_deps.navigationController() : nullptr;
    return navigation && navigation->viewControllers().size() > 1;
}

void TombraSportsCoordinator::push(platform::ui::NavigationController& navigation,
                                   const std::shared_ptr<platform::ui::ViewController>& screen) {
    // The stack's back gesture (the mouse's back button) asks this coordinator before it begins.
    navigation.setInteractivePopGate([weak = weak_from_this()] {
        // The gate is stored in the navigation stack and can outlive this coordinator, hence the
        // weak reference. Once the coordinator is gone the gate answers true and no longer holds
        // the gesture back.
        const auto self = weak.lock();
        return !self || self->shouldBeginInteractivePop();
    });
    navigation.pushViewController(screen, true);
}

// The open-grids page is selected in every case. A grid is then pushed over it only if an
// identifier was given and openGrid finds a number for it; otherwise the player stays on the list,
// and going back from the grid also leads there.
void TombraSportsCoordinator::showOpenGridsDetails(const std::optional<std::string>& typeDeeplinkId) {
    returnToRoot();
    selectPage(TombraSportsTabViewController::PageIndex::openGrids);
    if (!typeDeeplinkId || !m_deps.openGrid) return;
    if (const auto numTirInterne = m_deps.openGrid(*typeDeeplinkId)) showGridsDetails(*numTirInterne);
}

void TombraSportsCoordinator::showGridsDetails(std::int64_t numTirInterne) {
    auto* navigation = navigationController();
    const auto presenter = ServiceLocator::resolve<TombraSportsPlayGridPresenter>();
    // Both are checked before the screen is built, so a failed lookup leaves the stack as it was.
    if (!navigation || !presenter) return;
    // The presenter gets a weak reference, so an open grid does not keep the coordinator alive.
    presenter->setCoordinator(weak_from_this());
    auto screen = std::make_shared<TombraSportsPlayGridRootViewController>();
    screen->setNumTirInterne(numTirInterne);
    screen->setPresenter(presenter);
    // The number, the presenter and this flag are all set before the push, since the push may load
    // the screen and reads how the bottom bar should behave.
    screen->setHidesBottomBarWhenPushed(true);
    push(*navigation, screen);
}

void TombraSportsCoordinator::showResultedGridDetails(std::int64_t numTirInterne) {
    auto* navigation = navigationController();
    if (!navigation) return;
    auto screen = std::make_shared<TombraSportsResultedGridViewController>(numTirInterne);
    screen->setPresenter(ServiceLocator::resolve<TombraSportsResultedGridPresenter>());
    screen->setHidesBottomBarWhenPushed(true);
    push(*navigation, screen);
}

// Only switches the page. Screens already pushed above the tab screen stay there, so a caller that
// wants the page visible calls returnToRoot first, as showOpenGridsDetails does.
void TombraSportsCoordinator::selectPage(TombraSportsTabViewController::PageIndex page) {
    if (auto* tab = tabRoot()) tab->selectPage(page);
}

// The tab screen is expected at the bottom of the stack, whatever is pushed above it. An empty
// stack or a different first screen gives null, which selectPage and showResults take as nothing
// to do.
TombraSportsTabViewController* TombraSportsCoordinator::tabRoot() const {
    auto* navigation = navigationController();
    if (!navigation || navigation->viewControllers().empty()) return nullptr;
    return dynamic_cast<TombraSportsTabViewController*>(navigation->viewControllers().front().get());
}

void TombraSportsCoordinator::showReportEstimatorDetails(std::int64_t numTirInterne) {
    auto* navigation = navigationController();
    const auto presenter = ServiceLocator::resolve<TombraSportsReportEstimGridPresenter>();
    if (!navigation || !presenter) return;
    presenter->setCoordinator(weak_from_this());
    auto screen = std::make_shared<TombraSportsReportEstimGridViewController>(numTirInterne);
    screen->setPresenter(presenter);
    screen->setHidesBottomBarWhenPushed(true);
    push(*navigation, screen);
}

void TombraSportsCoordinator::showResults(const std::optional<std::string>& filterTypeDeeplinkId) {
    auto* tab = tabRoot();
    if (!tab) return;
    // The results page is selected before its filter is applied. Without an identifier no filter
    // call is made, so a filter chosen earlier is not reset from here.
    selectPage(TombraSportsTabViewController::PageIndex::gridResults);
    if (filterTypeDeeplinkId) tab->gridResultsViewController().applyTypeFilter(*filterTypeDeeplinkId);
}

void TombraSportsCoordinator::showHelp() {
    const auto url = m_deps.configurationUseCase->tombraHelpUrl();
    // Only a secure page opens inside the app.
    if (url.scheme() != "https") {
        DLOG_WARNING("The pool-game help page is not an https address: " + url.absoluteString());
        return;
    }
    const auto tabs = m_deps.tabBar.lock();
    if (!tabs) return;
    // The change to capitals goes through QString because the title is UTF-8: an accented letter
    // takes several bytes, which a byte-by-byte conversion would not change correctly.
    const std::string title = QString::fromStdString(R::string::tombraSports::openGridsDetailHelpTitle()).toUpper().toStdString();
    tabs->present(AppScreen{AppScreen::Kind::webview, {}, WebPageModel{url, title, std::nullopt, std::nullopt, true, false}},
                  AppCoordinatorTabBarProtocol::Presentation::fullScreen);
}

}  // namespace quorva
