/*
 * Carries out the navigation of the open bets tab: navigate() hands each destination to one
 * method, which pushes a screen, presents the filters or returns to the tab. The navigation
 * controller is fetched from its provider at each use, and without one nothing is shown. Match and
 * favourites share the lock behind pushLocked(); the filters are presented without it. Presenters
 * receive this object weakly, so a shared_ptr must own it before they are set up.
 */
#include "app/Navigation/OpenBets/OpenBetsCoordinator.h"

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchScreenBuilder.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersViewController.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsTabViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Navigation/WhileAppearing.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Helpers/Overloaded.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/ui/NavigationController.h"

namespace quorva {

OpenBetsCoordinator::OpenBetsCoordinator(NavigationControllerProvider navigationController,
                                         std::weak_ptr<AppCoordinatorProtocol> appCoordinator,
                                         std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                         EventExists eventExists,
                                         std::shared_ptr<platform::NotificationBroadcaster> broadcaster,
                                         PromosCoordinatorProvider promosCoordinator)
    : m_navigationController(std::move(navigationController)),
      m_appCoordinator(std::move(appCoordinator)),
      m_eventExists(std::move(eventExists)),
      m_broadcaster(std::move(broadcaster)),
      m_promosCoordinator(std::move(promosCoordinator)),
      m_push(std::move(mainQueue)) {}

void OpenBetsCoordinator::navigate(const OpenBetsCoordinatorDestination& destination) {
    // std::visit needs a case for each type the destination can hold, so a new destination without
    // one does not compile. For a match only the event id is passed on, and goToMatch()'s answer
    // is dropped.
    std::visit(Overloaded{
                   [this](const OpenBetsDestination::Match& d) { goToMatch(d.eventId); },
                   [this](const OpenBetsDestination::Filters& d) { presentFilters(d.sportsCompetitionsFilters); },
                   [this](const OpenBetsDestination::BackToOpenBets& d) { backToOpenBets(d.sportsCompetitionsFilters); },
                   [this](const OpenBetsDestination::FavoriteEvents&) { goToFavoriteEvents(); },
               },
               destination);
}

// False means that no match was opened: a push was under way, the event is unknown, no screen
// could be made or there is no navigation controller.
bool OpenBetsCoordinator::goToMatch(std::int64_t eventId, std::optional<std::int64_t> marketId,
                                    std::optional<std::int64_t> tabIndex) {
    // Asked first, so that a tap during a push costs neither an event lookup nor the building of a
    // screen.
    if (m_push.isLocked()) {
        DLOG_INFO("Match navigation locked");
        return false;
    }
    // Without an m_eventExists function the id is not checked, and the match is opened as asked.
    if (m_eventExists && !m_eventExists(eventId)) {
        DLOG_WARNING("Unable to find event for id " + std::to_string(eventId) + ", go to home instead");
        return false;
    }
    auto screen = MatchScreenBuilder::make(eventId, marketId, tabIndex,
                                           {m_broadcaster, m_promosCoordinator ? m_promosCoordinator() : nullptr});
    if (!screen) return false;
    return pushLocked(screen);
}

void OpenBetsCoordinator::goToFavoriteEvents() {
    auto screen = std::make_shared<FavoriteEventsViewController>(m_broadcaster);
    const auto presenter = ServiceLocator::resolve<FavoriteEventsPresenter>();
    // The presenter learns its coordinator before the screen gets the presenter, so it can already
    // open a match when the screen first uses it.
    if (presenter) presenter->setCoordinator(std::weak_ptr<GoToMatchCoordinatorProtocol>(weak_from_this()));
    screen->setPresenter(presenter);
    pushLocked(screen);
}

void OpenBetsCoordinator::closeFavoriteEvents() {
    auto* navigation = m_navigationController ? m_navigationController() : nullptr;
    // Pops only while the favourites are on top: with a match pushed over them, a call that comes
    // late leaves both screens in place.
    if (navigation && dynamic_cast<FavoriteEventsViewController*>(navigation->topViewController())) {
        navigation->popViewController(true);
    }
}

void OpenBetsCoordinator::presentFilters(const SportsCompetitionsFilters& filters) {
    auto* navigation = m_navigationController ? m_navigationController() : nullptr;
    if (!navigation) return;
    auto screen = std::make_shared<OpenBetsFiltersViewController>();
    // The current filters are set before the screen is shown, so it opens on the choice already
    // made.
    screen->setSportsCompetitionsFilters(filters);
    if (const auto presenter = ServiceLocator::resolve<OpenBetsFiltersPresenter>()) {
        presenter->setCoordinator(weak_from_this());
        screen->setPresenter(presenter);
    }
    // Presented by the tab's stack, which dismisses it on the way back.
    navigation->present(std::make_shared<ZNTNavigationController>(screen), true);
}

void OpenBetsCoordinator::backToOpenBets(const SportsCompetitionsFilters& filters) {
    auto* navigation = m_navigationController ? m_navigationController() : nullptr;
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    if (!stack.empty()) {
        // The front of the stack is its root, not the visible screen, so the filters reach the
        // open bets tab even with other screens above it. A root of another type is left alone.
        if (auto* tab = dynamic_cast<OpenBetsTabViewController*>(stack.front().get())) tab->didValidateFilters(filters);
    }
    // Dismissed last, so the tab has the new filters before it comes back into view. The check
    // allows a call with nothing presented.
    if (navigation->presentedViewController()) navigation->dismiss(true);
}

bool OpenBetsCoordinator::pushLocked(const std::shared_ptr<platform::ui::ViewController>& screen) {
    auto* navigation = m_navigationController ? m_navigationController() : nullptr;
    // Checked before the lock is involved, so a missing controller never leaves it held.
    if (!navigation) {
        DLOG_WARNING("No navigation controller to push");
        return false;
    }
    // `screen` is captured by reference, so the function may only run before this method returns.
    return m_push.push(
        [navigation, &screen] {
            navigation->pushViewController(screen, true);
            return true;
        },
        whileAppearing(screen));
}

}  // namespace quorva
