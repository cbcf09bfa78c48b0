/*
 * Turns sports destinations into screens pushed on the current navigation controller, or hands
 * them to the promotions or app coordinator. The sport, competition and top-football routes
 * resolve a presenter, look up what to show, set this object as its coordinator and push the
 * details screen. Matches and favourite events go through a locked push instead, tied to the
 * screen's appearance. The navigation controller is asked for at each push, so the one in use at
 * that moment receives the screen.
 */
#include "app/Navigation/Sports/SportsCoordinator.h"

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchScreenBuilder.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewController.h"
#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"
#include "app/Navigation/WhileAppearing.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Helpers/Overloaded.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/ui/NavigationController.h"

namespace quorva {

namespace {

// Text for the log only: the top-football ids 3 and 7 give "topFoot([3, 7])", a single competition
// 12 gives "actual(12)".
std::string describe(const CompetitionId& compIds) {
    if (const auto* actual = std::get_if<ActualCompetitionId>(&compIds)) return "actual(" + std::to_string(actual->id) + ")";
    std::string ids;
    for (const auto id : std::get<TopFootCompetitionId>(compIds).ids) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    return "topFoot([" + ids + "])";
}

}  // namespace

// The main queue is not kept here: it goes to `m_push`, which guards the locked pushes. The app
// coordinator is held weakly, the promotions coordinator strongly.
SportsCoordinator::SportsCoordinator(NavigationControllerProvider navigationController,
                                     std::weak_ptr<AppCoordinatorProtocol> appCoordinator,
                                     std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                     std::shared_ptr<platform::NotificationBroadcaster> broadcaster,
                                     std::shared_ptr<PromosCoordinatorProtocol> promosCoordinator)
    : m_navigationController(std::move(navigationController)),
      m_appCoordinator(std::move(appCoordinator)),
      m_broadcaster(std::move(broadcaster)),
      m_promosCoordinator(std::move(promosCoordinator)),
      m_push(std::move(mainQueue)) {}

// One handler for each destination type; the visit does not compile if a type is left without one.
// The result of `goToMatch` is dropped here, so a match that cannot be opened goes unreported to
// the caller.
void SportsCoordinator::navigate(const SportsCoordinatorDestination& destination) {
    std::visit(Overloaded{
                   [this](const SportsDestination::SportDetails& d) { navigateToSportDetails(d.sportId); },
                   [this](const SportsDestination::CompDetails& d) { navigateToCompetitionDetails(d.compId); },
                   [this](const SportsDestination::MultiCompDetails& d) { navigateToSportDetails(d.compet); },
                   [this](const SportsDestination::Match& d) { goToMatch(d.eventId); },
                   [this](const SportsDestination::PromoAction& d) {
                       const auto type = promoActionType(d.actionType);
                       // Both a known action type and a promotions coordinator are needed;
                       // otherwise the action is logged and nothing opens.
                       if (!type || !m_promosCoordinator) {
                           DLog::info("Promotion action not handled: " + d.actionType, QUORVA_LOG_SITE);
                           return;
                       }
                       m_promosCoordinator->navigate(PromosDestination::PromoAction{*type, d.actionUrl});
                   },
                   [this](const SportsDestination::BoostedOdds&) {
                       // Boosted odds belong to the app coordinator; if it is gone, the request is
                       // dropped.
                       if (const auto app = m_appCoordinator.lock()) app->navigate(AppDestination::BoostedOdds{});
                   },
                   [this](const SportsDestination::TopFoot&) { navigateToTopFoot(); },
                   [this](const SportsDestination::FavoriteEvents&) { goToFavoriteEvents(); },
               },
               destination);
}

void SportsCoordinator::navigateToSportDetails(std::int64_t sportId) {
    const auto presenter = ServiceLocator::resolve<SportDetailsPresenter>();
    // A missing presenter and an unknown id end the same way: a warning is logged and the stack
    // stays as it was.
    const auto sport = presenter ? presenter->sportDetailsUseCase()->getSport(sportId) : std::nullopt;
    if (!sport) {
        DLOG_WARNING("Unable to find sport for id " + std::to_string(sportId) + ", go to sports level 1 instead");
        return;
    }
    // This object fills both coordinator roles, as weak references so that the presenter does not
    // keep it alive. `weak_from_this` gives an empty pointer unless a shared pointer owns this
    // object.
    presenter->setCoordinator(weak_from_this(), weak_from_this());
    auto screen = std::make_shared<SportDetailsViewController>(
        SportUIModel{sport->sportId, sport->sport, std::nullopt, std::nullopt}, m_broadcaster);
    screen->setPresenter(presenter);
    push(screen);
}

void SportsCoordinator::navigateToCompetitionDetails(std::int64_t compId) {
    const auto presenter = ServiceLocator::resolve<SportDetailsPresenter>();
    const auto competition = presenter ? presenter->sportDetailsUseCase()->getCompetition(compId) : std::nullopt;
    if (!competition) {
        DLOG_WARNING("Unable to find competition for id " + std::to_string(compId) + ", go to sports level 1 instead");
        return;
    }
    // The id is wrapped as an actual competition, which sets it apart from the group of ids that
    // top football carries.
    pushSportDetails(presenter, {competition->comp, ActualCompetitionId{competition->compId}, competition->sport.sport});
}

// The caller already has the competition's model, so nothing is looked up and only a missing
// presenter stops the push.
void SportsCoordinator::navigateToSportDetails(const CompetUIModel& compet) {
    const auto presenter = ServiceLocator::resolve<SportDetailsPresenter>();
    if (!presenter) {
        DLOG_WARNING("Unable to find competition for id " + describe(compet.compIds) + ", go to sports level 1 instead");
        return;
    }
    pushSportDetails(presenter, compet);
}

void SportsCoordinator::navigateToTopFoot() {
    const auto presenter = ServiceLocator::resolve<SportDetailsPresenter>();
    const auto topFoot = presenter ? presenter->sportsTopFootUseCase()->getTopFootCompet() : std::nullopt;
    if (!topFoot) {
        DLOG_WARNING("Unable to find competition for top foot, go to sports level 1 instead");
        return;
    }
    // The id goes on as the use case gives it, with no wrapping as a single competition.
    pushSportDetails(presenter, {topFoot->comp, topFoot->id, topFoot->sport.sport});
}

// Shared end of the three competition routes. The presenter must not be null: the callers have
// tested it. It gets its coordinator before the screen gets the presenter, and the screen is
// complete before it is pushed.
void SportsCoordinator::pushSportDetails(const std::shared_ptr<SportDetailsPresenter>& presenter,
                                         const CompetUIModel& compet) {
    presenter->setCoordinator(weak_from_this(), weak_from_this());
    auto screen = std::make_shared<SportDetailsViewController>(compet, m_broadcaster);
    screen->setPresenter(presenter);
    push(screen);
}

// Does nothing when there is no provider or when it returns no controller; the screen is then
// released.
void SportsCoordinator::push(const std::shared_ptr<platform::ui::ViewController>& screen) {
    if (auto* navigation = m_navigationController ? m_navigationController() : nullptr) {
        navigation->pushViewController(screen, true);
    }
}

// Unlike `push`, this reports whether the screen went on, and passes through `m_push`, which may
// turn the push down. Without a navigation controller it fails before the lock is touched.
bool SportsCoordinator::pushLocked(const std::shared_ptr<platform::ui::ViewController>& screen) {
    auto* navigation = m_navigationController ? m_navigationController() : nullptr;
    if (!navigation) {
        DLOG_WARNING("No navigation controller to push");
        return false;
    }
    // The action holds `screen` by reference and the controller as a raw pointer, so it has to run
    // before this method returns.
    return m_push.push(
        [navigation, &screen] {
            navigation->pushViewController(screen, true);
            return true;
        },
        whileAppearing(screen));
}

// False when the builder makes no screen for the event or when the locked push does not go
// through. The market and tab are optional and only passed on to the builder.
bool SportsCoordinator::goToMatch(std::int64_t eventId, std::optional<std::int64_t> marketId,
                                  std::optional<std::int64_t> tabIndex) {
    auto screen = MatchScreenBuilder::make(eventId, marketId, tabIndex, {m_broadcaster, m_promosCoordinator});
    if (!screen) return false;
    return pushLocked(screen);
}

void SportsCoordinator::goToFavoriteEvents() {
    auto screen = std::make_shared<FavoriteEventsViewController>(m_broadcaster);
    const auto presenter = ServiceLocator::resolve<FavoriteEventsPresenter>();
    // The coordinator is what lets the screen's presenter ask for `closeFavoriteEvents`. With no
    // presenter registered, the screen is still pushed, with a null one.
    if (presenter) presenter->setCoordinator(weak_from_this());
    screen->setPresenter(presenter);
    pushLocked(screen);
}

void SportsCoordinator::closeFavoriteEvents() {
    auto* navigation = m_navigationController ? m_navigationController() : nullptr;
    // Pops only if the favourites are on top, so a late or repeated request cannot remove another
    // screen.
    if (navigation && dynamic_cast<FavoriteEventsViewController*>(navigation->topViewController())) {
        navigation->popViewController(true);
    }
}

}  // namespace quorva
