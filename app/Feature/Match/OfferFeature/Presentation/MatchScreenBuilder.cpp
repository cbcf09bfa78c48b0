/*
 * Assembles the match screen: a view controller, the presenter from the service locator and a
 * coordinator that builds the tabs. Nothing is wired until the presenter has found the event, and
 * a caller must handle the null returned when it has not. The coordinator is completed before the
 * presenter receives it, and the presenter before the screen does.
 */
#include "app/Feature/Match/OfferFeature/Presentation/MatchScreenBuilder.h"

#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsInnerCoordinator.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenterProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/qt/QtMainQueue.h"

namespace quorva {

std::shared_ptr<MatchTabsViewController> MatchScreenBuilder::make(std::int64_t eventId,
                                                                  std::optional<std::int64_t> marketId,
                                                                  std::optional<std::int64_t> tabIndex,
                                                                  Options options) {
    auto screen = std::make_shared<MatchTabsViewController>(eventId, marketId, tabIndex);
    const auto presenter = ServiceLocator::resolve<MatchTabsPresenterProtocol>();
    if (!presenter || !presenter->matchUseCase()->getEventWithoutMarket(eventId)) {
        DLOG_WARNING("Unable to find event for id " + std::to_string(eventId) + ", go to home instead");
        return nullptr;
    }
    std::shared_ptr<platform::DispatchQueueProtocol> mainQueue = options.mainQueue;
    // A caller may bring its own queue; without one the Qt main queue is used.
    if (!mainQueue) mainQueue = std::make_shared<platform::QtMainQueue>();
    auto innerCoordinator = std::make_shared<MatchTabsInnerCoordinator>(
        ServiceLocator::require<ConfigurationUseCaseProtocol>(), screen, std::move(mainQueue), options.broadcaster);
    // Kept as a weak pointer, which setupTabs locks to show the tabs. Without this call the tabs
    // would be added but not shown.
    innerCoordinator->setMatchTabsViewController(screen);
    innerCoordinator->setPromosCoordinator(options.promosCoordinator);
    // Must come before the screen loads, since MatchTabsPresenter skips the tabs when it has no
    // coordinator.
    presenter->setInnerCoordinator(std::move(innerCoordinator));
    screen->setPresenter(presenter);
    return screen;
}

}  // namespace quorva
