/*
 * Registers the builder for the open-bets tab root. Each build takes the presenter from the
 * service locator, puts it on a new screen, hangs a coordinator on that screen and hands the
 * coordinator to the presenter. The coordinator is given lookups instead of objects, so the stack,
 * the offer and the promotions coordinator are found at the moment they are needed.
 */
#include "app/Navigation/OpenBets/OpenBetsTab.h"

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsTabViewController.h"
#include "app/Navigation/OpenBets/OpenBetsCoordinator.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

#include "platform/ui/NavigationController.h"

namespace quorva {

namespace {

// The screen keeps its coordinator: they live and go with the tab bar.
class OpenBetsTabRoot final : public OpenBetsTabViewController {
public:
    using OpenBetsTabViewController::OpenBetsTabViewController;
    // Owned by the screen, while the coordinator's way back to the screen is weak; a strong one
    // would form a cycle and neither would be freed.
    std::shared_ptr<OpenBetsCoordinator> coordinator;
};

}  // namespace

void registerOpenBetsTab(DesktopNavigation& navigation, const AppEnvironment& environment) {
    if (!ServiceLocator::isRegistered<OpenBetsPresenter>()) return;
    const std::weak_ptr<AppCoordinator> app = navigation.coordinator();
    // The environment is captured by reference and read at each build, so it must outlive the
    // registered builder.
    navigation.screens().registerBuilder(AppScreen::Kind::openBetsTab, [app, &environment](const AppScreen&) {
        auto presenter = ServiceLocator::require<OpenBetsPresenter>();
        auto screen = std::make_shared<OpenBetsTabRoot>(presenter, environment.broadcaster);
        const std::weak_ptr<OpenBetsTabRoot> weakScreen = screen;
        screen->coordinator = std::make_shared<OpenBetsCoordinator>(
            [weakScreen]() -> platform::ui::NavigationController* {
                const auto root = weakScreen.lock();
                return root ? root->navigationController() : nullptr;
            },
            app, environment.mainQueue,
            [](std::int64_t eventId) {
                // A failed lookup counts as a missing event, just like a successful lookup with no
                // event in it.
                const auto event = ServiceLocator::require<OddsBettingOfferDataSourceProtocol>()->getEvent(eventId);
                return event.isSuccess() && event.value().has_value();
            },
            environment.broadcaster, [app]() -> std::shared_ptr<PromosCoordinatorProtocol> {
                const auto coordinator = app.lock();
                return coordinator ? coordinator->promosCoordinator() : nullptr;
            });
        presenter->setCoordinator(screen->coordinator);
        return std::shared_ptr<platform::ui::ViewController>(screen);
    });
}

}  // namespace quorva
