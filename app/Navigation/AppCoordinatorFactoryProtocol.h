#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinatorProtocol.h"
#include "app/Feature/Home/Presentation/HomeCoordinatorProtocol.h"
#include "app/Feature/SportsOffer/Presentation/SportsCoordinatorProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsCoordinatorProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorTabBarProtocol.h"
#include "app/Utils/Navigation/PrivacyCoordinatorProtocol.h"

#include <memory>

namespace quorva {

class AppCoordinatorProtocol;

// Builds what the app coordinator owns: the tab bar and the coordinators of the tabs, the
// bet-slip area and the consent pop-in. Each child coordinator holds the app coordinator
// and the tab bar weakly. A child coordinator may be none (a set-up without its feature): the
// app coordinator then leaves its destinations unopened.
class AppCoordinatorFactoryProtocol {
public:
    virtual ~AppCoordinatorFactoryProtocol() = default;

    virtual std::shared_ptr<AppCoordinatorTabBarProtocol> makeTabBar(AppCoordinatorProtocol& coordinator) = 0;
    virtual std::shared_ptr<HomeCoordinatorProtocol> makeHomeCoordinator(
        const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) = 0;
    virtual std::shared_ptr<SportsCoordinatorProtocol> makeSportsCoordinator(
        const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) = 0;
    virtual std::shared_ptr<TombraSportsCoordinatorProtocol> makeTombraSportsCoordinator(
        const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) = 0;
    virtual std::shared_ptr<DematCoordinatorProtocol> makeDematCoordinator() = 0;
    virtual std::shared_ptr<PrivacyCoordinatorProtocol> makePrivacyCoordinator(AppCoordinatorProtocol& parent) = 0;
};

}  // namespace quorva
