#pragma once

#include "app/DependencyInjection/AppEnvironment.h"
#include "app/Navigation/AppCoordinator.h"
#include "app/Navigation/AppScreenFactory.h"
#include "app/Navigation/DesktopNavigation.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"

#include <memory>

namespace quorva {

// Registers the screens of the built features with the coordinator's screen factory: each
// builder resolves its collaborators from the ServiceLocator when the coordinator asks for
// the screen, so the modules must have registered by then. `environment` outlives the factory.
void registerFeatureScreens(AppScreenFactory& screens, const AppEnvironment& environment,
                            std::weak_ptr<AppCoordinator> coordinator);

// The promotions screen, its presenter's coordinator the app coordinator's promotions one.
void registerPromosScreen(AppScreenFactory& screens, std::weak_ptr<AppCoordinator> coordinator);

// The home tab: its root screen and its coordinator, joined when both exist.
void registerHomeTab(DesktopNavigation& navigation, const AppEnvironment& environment);

// The sports tab: its root screen and the coordinator made with each tab bar, joined.
void registerSportsTab(DesktopNavigation& navigation);
// The boosted-odds tab and the combi-boost grid its link opens.
void registerBoostedOddsTab(DesktopNavigation& navigation, const AppEnvironment& environment);

// Installs the bet-slip area (cart, code list, my bets, code details), over the
// cart and code services the modules registered. Called, like the above, once they have.
void installBetSlipArea(DesktopNavigation& navigation, const AppEnvironment& environment);

// The camera permission screen and the ticket scanner, with the frames of the camera, of a
// picture the player picks, or of the test picture named by QUORVA_SCAN_TEST_IMAGE.
void installScanScreens(DesktopNavigation& navigation);

// The floating cart button over the tab screens, over the carts the modules registered; a tap
// opens the bet-slip area.
void installFloatingButton(DesktopNavigation& navigation);

// The shared web page of a screen that carries a page model, with the presenter given (none
// loads nothing). `delegate`, when given, answers the page's requests to leave it; the screen
// keeps it alive.
std::shared_ptr<ZNTWebViewController> makeWebPage(const AppScreen& screen,
                                                  std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                                  std::shared_ptr<ZNTWebViewPresenterProtocol> presenter,
                                                  std::shared_ptr<ZNTWebViewControllerDelegate> delegate);

// The privacy charter and the partners page, each with the shared web page presenter; links
// leading away from them go to `delegate`.
std::shared_ptr<ZNTWebViewController> makePrivateLifeCharterScreen(const AppScreen& screen, const AppEnvironment& environment,
                                                                   std::shared_ptr<ZNTWebViewControllerDelegate> delegate);
std::shared_ptr<ZNTWebViewController> makePartnersScreen(const AppScreen& screen, const AppEnvironment& environment,
                                                         std::shared_ptr<ZNTWebViewControllerDelegate> delegate);

// Answers a web page's requests to leave it through the app coordinator: the address opens
// outside the app and the page stays.
std::shared_ptr<ZNTWebViewControllerDelegate> coordinatorWebPageDelegate(std::weak_ptr<AppCoordinator> coordinator);

// The web pages the coordinator opens: the modal page, the forum, the winnings-transfer page,
// the privacy charter and the partners page.
void registerWebPageScreens(AppScreenFactory& screens, const AppEnvironment& environment,
                            std::weak_ptr<AppCoordinator> coordinator);

}  // namespace quorva
