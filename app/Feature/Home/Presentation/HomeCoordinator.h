#pragma once

#include "app/Feature/Home/Presentation/HomeCoordinatorProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/GoToMatchCoordinatorProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorTabBarProtocol.h"
#include "app/Utils/Navigation/LockedPush.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

// The home tab's navigation: the match screen and the favourite events pushed on the tab's
// stack, an advert's page presented full screen, the consent pop-in through the app
// coordinator. Holds the tab bar and the app coordinator weakly. The favourite events it
// pushes open their matches and close through it.
class HomeCoordinator final : public HomeCoordinatorProtocol, public GoToMatchCoordinatorProtocol {
public:
    struct Dependencies {
        std::weak_ptr<AppCoordinatorTabBarProtocol> tabBar;
        std::weak_ptr<AppCoordinatorProtocol> appCoordinator;
        // Whether the offer still holds the event.
        std::function<bool(std::int64_t eventId)> isEventInOffer;
        // Where the push lock is released, once the push has run.
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    explicit HomeCoordinator(Dependencies dependencies);

    void navigate(const HomeCoordinatorDestination& destination) override;
    bool goToMatch(std::int64_t eventId, std::optional<std::int64_t> marketId,
                   std::optional<std::int64_t> tabIndex) override;
    void closeFavoriteEvents() override;
    void popToRoot() override;
    std::shared_ptr<AppCoordinatorProtocol> appCoordinator() const override { return m_dependencies.appCoordinator.lock(); }

    bool isPushingViewController() const { return m_push.isLocked(); }

    // The match a screen pushed by goToMatch stands for; none for any other screen.
    static std::optional<HomeDestination::Match> matchOf(const AppScreen& screen);

private:
    bool push(const AppScreen& screen, bool hidesBottomBar);

    Dependencies m_dependencies;
    LockedPush m_push{m_dependencies.mainQueue};
};

}  // namespace quorva
