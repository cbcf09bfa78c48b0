/*
 * Wires the consent pop-in, its coordinator and the cookie settings into the desktop navigation.
 * The pop-in and its coordinator are made by two separate builders, which share a weak reference:
 * the first records the pop-in it makes, the second reads it back to find the navigation stack it
 * is shown in. The cookie settings come from one function, used with the app coordinator or with
 * the pop-in's own.
 */
#include "app/Navigation/PrivacyScreens.h"

#include "app/Feature/Privacy/Presentation/ManageCookiesPresenterProtocol.h"
#include "app/Feature/Privacy/Presentation/ManageCookiesViewController.h"
#include "app/Feature/Privacy/Presentation/PrivacyCoordinator.h"
#include "app/Feature/Privacy/Presentation/PrivacyPopinPresenterProtocol.h"
#include "app/Feature/Privacy/Presentation/PrivacyPopinViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

namespace {

std::shared_ptr<platform::ui::ViewController> makeManageCookies(std::weak_ptr<PrivacyCoordinatorProtocol> coordinator) {
    auto presenter = ServiceLocator::require<ManageCookiesPresenterProtocol>();
    // The coordinator is set before the screen is made, so the screen never holds a presenter
    // without one; the weak pointer keeps neither coordinator alive.
    presenter->setCoordinator(std::move(coordinator));
    auto screen = std::make_shared<ManageCookiesViewController>(std::move(presenter));
    screen->setHidesBottomBarWhenPushed(true);
    return screen;
}

}  // namespace

void installPrivacyScreens(DesktopNavigation& navigation, const AppEnvironment& environment) {
    const std::weak_ptr<AppCoordinator> app = navigation.coordinator();
    // The pop-in last made, for the coordinator made right after its presentation.
    auto shownPopin = std::make_shared<std::weak_ptr<PrivacyPopinViewController>>();

    // Each new pop-in replaces the recorded one; as the record is weak, a closed pop-in is
    // released.
    navigation.screens().registerBuilder(AppScreen::Kind::privacyPopin, [shownPopin](const AppScreen&) {
        auto popin = std::make_shared<PrivacyPopinViewController>(ServiceLocator::require<PrivacyPopinPresenterProtocol>());
        *shownPopin = popin;
        return std::shared_ptr<platform::ui::ViewController>(popin);
    });
    navigation.screens().registerBuilder(AppScreen::Kind::manageCookies, [app](const AppScreen&) {
        return makeManageCookies(std::weak_ptr<AppCoordinator>(app));
    });

    navigation.setPrivacyCoordinatorBuilder([shownPopin, app, &environment]() -> std::shared_ptr<PrivacyCoordinatorProtocol> {
        const auto popin = shownPopin->lock();
        auto* stack = popin ? popin->navigationController() : nullptr;
        // Null when the pop-in is gone or not yet inside a navigation controller, which is why
        // this builder has to run after the presentation.
        if (!stack) return nullptr;
        PrivacyCoordinator::Screens screens;
        screens.makeManageCookies = makeManageCookies;
        screens.makeWebPagePresenter = [] { return ServiceLocator::resolve<ZNTWebViewPresenterProtocol>(); };
        screens.openOutside = [app](const platform::Url& url) {
            if (const auto coordinator = app.lock()) coordinator->openOutsideApp(url);
        };
        screens.mainQueue = environment.mainQueue;
        // `shared_from_this` turns the raw stack pointer into shared ownership; the cast restores
        // the type that the base class loses.
        auto coordinator = std::make_shared<PrivacyCoordinator>(
            std::static_pointer_cast<platform::ui::NavigationController>(stack->shared_from_this()),
            std::weak_ptr<AppCoordinator>(app), ServiceLocator::require<ConfigurationUseCaseProtocol>(), std::move(screens));
        // The pop-in was built before its coordinator existed, so its presenter receives it only
        // now.
        if (popin->presenter()) popin->presenter()->setCoordinator(coordinator);
        return coordinator;
    });
}

}  // namespace quorva
