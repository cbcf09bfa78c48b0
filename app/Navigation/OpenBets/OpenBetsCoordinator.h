#pragma once

#include "app/Feature/OpenBets/Presentation/OpenBetsCoordinatorProtocol.h"
#include "app/Feature/Promos/Presentation/PromosCoordinatorProtocol.h"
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

// The open-bets tab's navigation: the match and the favourite events on the tab's stack (one
// push at a time), the competitions filter sheet, and the way back with its filter.
class OpenBetsCoordinator final : public OpenBetsCoordinatorProtocol,
                                  public std::enable_shared_from_this<OpenBetsCoordinator> {
public:
    using NavigationControllerProvider = std::function<platform::ui::NavigationController*()>;
    // Whether the offer still has the event.
    using EventExists = std::function<bool(std::int64_t eventId)>;
    // The promotions coordinator of the current tab bar, for the match screens' banners.
    using PromosCoordinatorProvider = std::function<std::shared_ptr<PromosCoordinatorProtocol>()>;

    OpenBetsCoordinator(NavigationControllerProvider navigationController, std::weak_ptr<AppCoordinatorProtocol> appCoordinator,
                        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, EventExists eventExists,
                        std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr,
                        PromosCoordinatorProvider promosCoordinator = {});

    void navigate(const OpenBetsCoordinatorDestination& destination) override;
    void presentFilters(const SportsCompetitionsFilters& filters) override;
    bool goToMatch(std::int64_t eventId, std::optional<std::int64_t> marketId = std::nullopt,
                   std::optional<std::int64_t> tabIndex = std::nullopt) override;
    void closeFavoriteEvents() override;
    bool isPushingViewController() const { return m_push.isLocked(); }

private:
    void backToOpenBets(const SportsCompetitionsFilters& filters);
    void goToFavoriteEvents();
    // The match and favourites pushes share one lock, released once the push is over.
    bool pushLocked(const std::shared_ptr<platform::ui::ViewController>& screen);

    NavigationControllerProvider m_navigationController;
    std::weak_ptr<AppCoordinatorProtocol> m_appCoordinator;
    EventExists m_eventExists;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    PromosCoordinatorProvider m_promosCoordinator;
    LockedPush m_push;
};

}  // namespace quorva
