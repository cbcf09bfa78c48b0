/*
 * Builds the side menu and registers the screens that its entries open. makeSideMenu() makes its
 * controller at once and returns it with two callbacks that act on that same controller.
 * registerMenuScreens() only stores builders, so no screen exists until the factory is asked for
 * one, and the ServiceLocator must know the presenters by then.
 */
#include "app/Navigation/MenuScreens.h"

#include "app/Feature/Menu/Presentation/ContactViewController.h"
#include "app/Feature/Menu/Presentation/DarkModeSettingsViewController.h"
#include "app/Feature/Menu/Presentation/HowToBetViewController.h"
#include "app/Feature/Menu/Presentation/LegalAndRulesViewController.h"
#include "app/Feature/Menu/Presentation/MenuViewController.h"
#include "app/Feature/Menu/Presentation/UnderstandOddsViewController.h"
#include "app/Feature/Menu/Presentation/UnderstandTombraSportsViewController.h"
#include "app/Navigation/AppCoordinator.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

SideMenu makeSideMenu(AppCoordinatorProtocol& coordinator) {
    auto presenter = ServiceLocator::resolve<MenuPresenterProtocol>();
    if (presenter) {
        // Only an AppCoordinator can be handed over weakly here; with another implementation the
        // menu is still made, but its presenter is given no coordinator. weak_from_this() is empty
        // until a shared_ptr owns the coordinator, so a call from that object's constructor would
        // have the same effect.
        if (auto* app = dynamic_cast<AppCoordinator*>(&coordinator)) presenter->setCoordinator(app->weak_from_this());
    }
    auto menu = std::make_shared<MenuViewController>(presenter);
    // Captured weakly so that a stored callback does not keep the menu alive; called after the
    // menu is gone, it does nothing.
    const std::weak_ptr<MenuViewController> weakMenu = menu;
    return SideMenu{menu,
                    [weakMenu] {
                        if (const auto strong = weakMenu.lock()) strong->refreshMenu();
                    },
                    [weakMenu](std::function<void()> closeMenu) {
                        if (const auto strong = weakMenu.lock()) strong->setCloseMenu(std::move(closeMenu));
                    }};
}

void registerMenuScreens(AppScreenFactory& screens) {
    using Made = std::shared_ptr<platform::ui::ViewController>;
    screens.registerBuilder(AppScreen::Kind::darkModeSettings, [](const AppScreen&) -> Made {
        return std::make_shared<DarkModeSettingsViewController>(ServiceLocator::resolve<DarkModeSettingsPresenterProtocol>());
    });
    screens.registerBuilder(AppScreen::Kind::contact, [](const AppScreen&) -> Made {
        return std::make_shared<ContactViewController>(ServiceLocator::resolve<ContactPresenterProtocol>());
    });
    // The three help pages take no presenter, so these builders need nothing from the
    // ServiceLocator.
    screens.registerBuilder(AppScreen::Kind::howToBet,
                            [](const AppScreen&) -> Made { return std::make_shared<HowToBetViewController>(); });
    screens.registerBuilder(AppScreen::Kind::understandOdds,
                            [](const AppScreen&) -> Made { return std::make_shared<UnderstandOddsViewController>(); });
    screens.registerBuilder(AppScreen::Kind::understandTombraSports,
                            [](const AppScreen&) -> Made { return std::make_shared<UnderstandTombraSportsViewController>(); });
    screens.registerBuilder(AppScreen::Kind::legal, [](const AppScreen&) -> Made {
        return std::make_shared<LegalAndRulesViewController>(ServiceLocator::resolve<LegalAndRulesPresenterProtocol>());
    });
}

}  // namespace quorva
