#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/GoToMatchCoordinatorProtocol.h"
#include "app/Feature/Promos/Presentation/PromosCoordinatorProtocol.h"
#include "app/Feature/SportsOffer/Presentation/SportsCoordinatorProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "app/Utils/Navigation/LockedPush.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/notifications/NotificationBroadcaster.h"

#include <functional>
#include <memory>

namespace platform::ui {
class NavigationController;
class ViewController;
}

namespace quorva {

struct CompetUIModel;
class SportDetailsPresenter;

// The sports tab's navigation: builds the sport details pages (their presenters resolved at
// each push) and the favourite-events screen on the tab's stack, and hands the match, the
// promotions and the boosted odds on.
class SportsCoordinator final : public SportsCoordinatorProtocol,
                                public GoToMatchCoordinatorProtocol,
                                public std::enable_shared_from_this<SportsCoordinator> {
public:
    using NavigationControllerProvider = std::function<platform::ui::NavigationController*()>;

    SportsCoordinator(NavigationControllerProvider navigationController, std::weak_ptr<AppCoordinatorProtocol> appCoordinator,
                      std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                      std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr,
                      std::shared_ptr<PromosCoordinatorProtocol> promosCoordinator = nullptr);

    void navigate(const SportsCoordinatorDestination& destination) override;
    bool goToMatch(std::int64_t eventId, std::optional<std::int64_t> marketId = std::nullopt,
                   std::optional<std::int64_t> tabIndex = std::nullopt) override;
    void closeFavoriteEvents() override;

    void navigateToSportDetails(std::int64_t sportId);
    void navigateToCompetitionDetails(std::int64_t compId);
    void navigateToSportDetails(const CompetUIModel& compet);
    void navigateToTopFoot();
    void goToFavoriteEvents();
    bool isPushingViewController() const { return m_push.isLocked(); }

private:
    void pushSportDetails(const std::shared_ptr<SportDetailsPresenter>& presenter, const CompetUIModel& compet);
    void push(const std::shared_ptr<platform::ui::ViewController>& screen);
    // The match and favourites pushes share one lock, released once the push is over.
    bool pushLocked(const std::shared_ptr<platform::ui::ViewController>& screen);

    NavigationControllerProvider m_navigationController;
    std::weak_ptr<AppCoordinatorProtocol> m_appCoordinator;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    // Opens the competition banners' links.
    std::shared_ptr<PromosCoordinatorProtocol> m_promosCoordinator;
    LockedPush m_push;
};

}  // namespace quorva
