/*
 * Puts together the live-details screen of one event from services held by ServiceLocator. It
 * first checks that a bet on the event is stored, then builds the controller with its presenter
 * and page factories, and last gives it the tabs coordinator, which takes the finished screen as
 * an argument.
 */
#include "app/Feature/Live/Details/Presentation/DetailsLiveScreenBuilder.h"

#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"
#include "app/Feature/Live/Details/Presentation/LiveTrackingViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/qt/QtMainQueue.h"

namespace quorva {

std::shared_ptr<DetailsLiveTabsViewController> DetailsLiveScreenBuilder::make(std::int64_t eventId,
                                                                              std::optional<std::int64_t> selectedTabIndex,
                                                                              Options options) {
    const auto useCase = ServiceLocator::resolve<DetailsLiveTabsUseCaseProtocol>();
    // A use case that cannot be resolved ends the same way as a missing bet: null, so callers must
    // test the result before pushing it.
    if (!useCase || !useCase->getValidatedBet(eventId)) {
        DLOG_WARNING("No stored bet for event " + std::to_string(eventId) + ": no live details");
        return nullptr;
    }
    auto mainQueue = options.mainQueue ? options.mainQueue : std::make_shared<platform::QtMainQueue>();
    // The tracking page and its presenter are made only when the factory is called, so an event
    // without live tracking never asks for that presenter.
    DetailsLiveTabsViewController::PageFactories factories{
        [](std::int64_t id) {
            return std::make_shared<LiveTrackingViewController>(id, ServiceLocator::require<LiveTrackingPresenterProtocol>());
        },
        std::move(options.openNotificationSettings)};
    auto screen = std::make_shared<DetailsLiveTabsViewController>(
        eventId, selectedTabIndex, ServiceLocator::require<DetailsLiveTabsPresenter>(), std::move(factories),
        std::move(options.broadcaster));
    // Must happen before the screen is handed out: setupTabs returns without adding a tab when no
    // coordinator is set.
    screen->setInnerCoordinator(std::make_shared<TabsInnerCoordinator>(
        ServiceLocator::require<ConfigurationUseCaseProtocol>(), screen, std::move(mainQueue)));
    return screen;
}

}  // namespace quorva
