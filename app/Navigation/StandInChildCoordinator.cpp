/*
 * Turns a home, sports or tombraSports destination into a text name and pushes it as a childScreen
 * on the tab selected at that moment, while a bet-slip destination goes to the log.
 */
#include "app/Navigation/StandInChildCoordinator.h"

#include "app/Utils/Navigation/Destinations/AppCoordinatorDestination.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

void StandInChildCoordinator::navigate(const HomeCoordinatorDestination& destination) {
    push("home " + describe(destination));
}

void StandInChildCoordinator::navigate(const SportsCoordinatorDestination& destination) {
    push("sports " + describe(destination));
}

void StandInChildCoordinator::navigate(const TombraSportsCoordinatorDestination& destination) {
    push("tombraSports " + describe(destination));
}

void StandInChildCoordinator::navigate(const DematCoordinatorDestination& destination) {
    DLog::info("Bet-slip area opened on " + describe(destination), QUORVA_LOG_SITE);
}

void StandInChildCoordinator::push(const std::string& name) {
    // The tab bar is held weakly, so a destination that arrives after it is gone is dropped.
    if (const auto tabs = m_tabBar.lock()) tabs->pushOnSelectedTab(AppScreen{AppScreen::Kind::childScreen, name}, false, true);
}

}  // namespace quorva
