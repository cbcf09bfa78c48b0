#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/DarkModeUseCaseProtocol.h"
#include "app/Feature/Menu/Domain/KOWUseCaseProtocol.h"
#include "app/Feature/Onboarding/Domain/OnboardingUseCaseProtocol.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/Promos/Presentation/PromosCoordinatorProtocol.h"
#include "app/Navigation/AppCoordinatorEnvironmentProtocol.h"
#include "app/Navigation/AppCoordinatorFactoryProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "app/Navigation/AppCoordinatorWindowProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/reactive/Cancellable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quorva {

// The root of navigation: owns the window's content, the tab bar's coordinators, the
// bet-slip area and the consent pop-in, and routes every destination. Main thread only.
class AppCoordinator final : public AppCoordinatorProtocol, public std::enable_shared_from_this<AppCoordinator> {
public:
    using Destination = AppCoordinatorDestination;

    struct Dependencies {
        std::shared_ptr<PrivacyUseCaseProtocol> privacyUseCase;
        std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<OnboardingUseCaseProtocol> onboardingUseCase;
        std::shared_ptr<AppCoordinatorEnvironmentProtocol> environment;
        std::shared_ptr<DarkModeUseCaseProtocol> darkModeUseCase;
        std::shared_ptr<KOWUseCaseProtocol> kowUseCase;
        std::shared_ptr<MyBetsUseCaseProtocol> myBetsUseCase;
        std::shared_ptr<AppCoordinatorWindowProtocol> window;
        std::shared_ptr<AppCoordinatorSystemProtocol> system;
        std::shared_ptr<AppCoordinatorFactoryProtocol> factory;
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
    };

    explicit AppCoordinator(Dependencies dependencies);

    // Launch: shows the window with the player's appearance, then restarts the flow.
    void start();
    // Back to the splash screen (or home when the debug setting skips it). The stored link
    // and the consent pop-in survive.
    void restart();

    // AppCoordinatorProtocol
    void navigate(const Destination& destination) override;
    void handleDeepLink(const platform::Url& url) override;
    void handleStoredDeepLinkDestination() override;
    void setStoredDeepLinkDestination(std::optional<Destination> destination) override;
    void showDemat(const std::optional<DematCoordinatorDestination>& destination) override;
    void closeDemat() override;
    CartOrigin currentCartOrigin() const override;
    void checkNotificationAuthorization(bool afterConsent) override;
    void privacyCoordinatorDidFinish() override;
    // PrivacyCoordinatorProtocol, for the consent screens the menu opens on the selected tab.
    void navigate(PrivacyDestination destination) override;
    void dismiss() override;

    // The bet-slip area's sheet is being swiped down.
    void dematAreaWillDismiss();
    void dematAreaDidDismiss();
    // The floating button stays on the stack roots and on the match, sport and favourite screens.
    void tabStackWillShow(AppScreenIdentity screen, bool isStackRoot) override;
    // Asked by the pages the coordinator opens for every address that leaves them; the
    // address opens outside the app and the page stays.
    bool webPageShouldNavigate(const platform::Url& url);
    // Hands an address to the system opener when it is one the system should open.
    void openOutsideApp(const platform::Url& url);

    // The splash screen is the window's root.
    bool showsSplash() const { return m_deps.window->rootIsSplash(); }
    const std::optional<Destination>& storedDeepLinkDestination() const { return m_storedDeepLinkDestination; }
    std::shared_ptr<AppCoordinatorTabBarProtocol> tabBar() const { return m_tabBar.lock(); }
    bool hasDematCoordinator() const { return m_dematCoordinator != nullptr; }
    bool hasPrivacyCoordinator() const { return m_privacyCoordinator != nullptr; }
    // Opens promotion links on the selected tab; made with each tab bar.
    std::shared_ptr<PromosCoordinatorProtocol> promosCoordinator() const { return m_promosCoordinator; }

private:
    void installTabBar();
    void showHome(const std::optional<HomeCoordinatorDestination>& destination);
    void showOpenBets();
    void showSports(const std::optional<SportsCoordinatorDestination>& destination);
    void showTombraSports(const std::optional<TombraSportsCoordinatorDestination>& destination);
    void showBoostedOdds();
    void selectTab(int index);
    void fallBackHome();
    void pushOnSelectedTab(const AppScreen& screen);
    void showPromos(const std::optional<PromoCategory>& category, const std::optional<std::string>& previewId);
    void showLiveNotificationsSettings(std::optional<std::int64_t> sportId);
    void showScan();
    void showWebView(const platform::Url& url);
    // Runs `next` once what the tab bar presents has gone. A later call while that dismissal is
    // on its way replaces what waits: each dismissal runs one navigation, once.
    void afterPresentedScreenGoes(AppCoordinatorTabBarProtocol& tabs, std::function<void()> next);
    void showKowPage();
    void showBatchDebugger();
    void presentDemat(const std::optional<DematCoordinatorDestination>& destination);
    void showPrivacyPopin();
    void showPrivateLifeCharter();
    void showPartners();
    void showManageCookies();
    void requestPermissions(bool showsDeniedAlert);
    void applyDarkMode(std::int64_t rawMode);
    void broadcastDematWillClose();
    void broadcastDematDidClose();
    std::weak_ptr<AppCoordinator> weakSelf() { return weak_from_this(); }

    Dependencies m_deps;
    std::optional<Destination> m_storedDeepLinkDestination;
    std::weak_ptr<AppCoordinatorTabBarProtocol> m_tabBar;
    std::shared_ptr<HomeCoordinatorProtocol> m_homeCoordinator;
    std::shared_ptr<SportsCoordinatorProtocol> m_sportsCoordinator;
    std::shared_ptr<TombraSportsCoordinatorProtocol> m_tombraSportsCoordinator;
    std::shared_ptr<DematCoordinatorProtocol> m_dematCoordinator;
    std::shared_ptr<PrivacyCoordinatorProtocol> m_privacyCoordinator;
    std::shared_ptr<PromosCoordinatorProtocol> m_promosCoordinator;
    platform::Cancellable m_darkModeObservation;
    bool m_dismissingPresented = false;
    std::uint64_t m_dismissals = 0;
    std::function<void()> m_afterDismissal;
};

}  // namespace quorva
