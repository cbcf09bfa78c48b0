#pragma once

#include "app/Navigation/AppCoordinatorFactoryProtocol.h"

#include <memory>

namespace quorva {

// Stands for the coordinators of the tabs and of the bet-slip area until their features are
// built: a child destination pushes the shared stand-in screen named after it.
class StandInChildCoordinator final : public HomeCoordinatorProtocol,
                                      public SportsCoordinatorProtocol,
                                      public TombraSportsCoordinatorProtocol,
                                      public DematCoordinatorProtocol {
public:
    explicit StandInChildCoordinator(std::weak_ptr<AppCoordinatorTabBarProtocol> tabBar) : m_tabBar(std::move(tabBar)) {}

    void navigate(const HomeCoordinatorDestination& destination) override;
    void navigate(const SportsCoordinatorDestination& destination) override;
    void navigate(const TombraSportsCoordinatorDestination& destination) override;
    // The bet-slip area is one stand-in screen: where in it the player goes is only logged.
    void navigate(const DematCoordinatorDestination& destination) override;
    void popToRoot() override {}

private:
    void push(const std::string& name);

    std::weak_ptr<AppCoordinatorTabBarProtocol> m_tabBar;
};

}  // namespace quorva
