#pragma once

#include "app/Navigation/AppCoordinator.h"
#include "app/Utils/Navigation/DematObserving.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/DestinationPrinting.h"
#include "tests/Support/Fakes/FakeAppCoordinatorTabBar.h"
#include "tests/Support/Fakes/FakePrivacyUseCase.h"
#include "tests/Support/InMemoryConfiguration.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quorva::test {

class FakeNavigationWindow final : public AppCoordinatorWindowProtocol {
public:
    void makeKeyAndVisible() override {
        visible = true;
        backgroundWhenShown = background;
    }
    void setBackgroundColor(const ColorResource& color) override { background = color.name; }
    void setInterfaceStyle(AppInterfaceStyle value) override { style = value; }
    bool hasRoot() const override { return !std::holds_alternative<std::monostate>(root); }
    bool rootIs(const AppCoordinatorTabBarProtocol& tabBar) const override {
        const auto* held = std::get_if<std::shared_ptr<AppCoordinatorTabBarProtocol>>(&root);
        return held && held->get() == &tabBar;
    }
    bool rootIsSplash() const override { return rootScreen() == AppScreen::Kind::splash; }
    void setRoot(const AppScreen& screen) override { root = screen; }
    void setRoot(const std::shared_ptr<AppCoordinatorTabBarProtocol>& tabBar) override { root = tabBar; }
    void retireVisibleScreens() override { ++retirements; }

    std::optional<AppScreen::Kind> rootScreen() const {
        if (const auto* screen = std::get_if<AppScreen>(&root)) return screen->kind;
        return std::nullopt;
    }

    std::variant<std::monostate, AppScreen, std::shared_ptr<AppCoordinatorTabBarProtocol>> root;
    bool visible = false;
    AppInterfaceStyle style = AppInterfaceStyle::unspecified;
    int retirements = 0;
    std::string background;
    std::string backgroundWhenShown;
};

class FakeNavigationSystem final : public AppCoordinatorSystemProtocol {
public:
    void open(const platform::Url& url) override { opened.push_back(url.absoluteString()); }
    void openSystemSettings() override { ++settingsOpenings; }
    bool isCameraAuthorized() const override { return cameraAuthorized; }
    void systemNotificationsStatus(std::function<void(int)> completion) override { completion(notificationStatus); }

    std::vector<std::string> opened;
    int settingsOpenings = 0;
    bool cameraAuthorized = false;
    int notificationStatus = 1;
};

class FakeNavigationEnvironment final : public AppCoordinatorEnvironmentProtocol {
public:
    bool skipsSplashScreen() const override { return skipSplash; }
    bool isBatchDebuggerAllowed() const override { return batchDebuggerAllowed; }
    bool allowsSettingLinks() const override { return settingLinksAllowed; }
    void setTagCommander(const std::optional<std::string>& version, std::optional<float> months) override {
        tagCommander = AppDestination::TagCoConfig{version, months};
    }
    bool toggleAnalyticsDebugger() override {
        ++analyticsDebuggerToggles;
        return true;
    }
    bool hasPushMessaging() const override { return pushMessaging; }

    bool skipSplash = false;
    bool batchDebuggerAllowed = true;
    bool settingLinksAllowed = true;
    bool pushMessaging = true;
    std::optional<AppDestination::TagCoConfig> tagCommander;
    int analyticsDebuggerToggles = 0;
};

class FakeNavigationUseCases final : public OnboardingUseCaseProtocol,
                                     public DarkModeUseCaseProtocol,
                                     public KOWUseCaseProtocol,
                                     public MyBetsUseCaseProtocol {
public:
    std::vector<OnboardingPage> getLivescorePages() const override { return livescorePages; }
    std::int64_t rawMode() const override { return darkMode; }
    platform::Cancellable observeRawMode(std::function<void(std::int64_t)> onChange) override {
        darkModeObserver = std::move(onChange);
        return platform::Cancellable([this] { darkModeObserver = nullptr; });
    }
    std::optional<platform::Url> kowUrl() const override { return kow; }
    void setKowUrl(const std::optional<platform::Url>& url) override { kow = url; }
    bool isMatchInformationAvailable(std::int64_t) const override { return matchInformationAvailable; }
    platform::Publisher<std::vector<BaseValidatedBetSlipDomainModel>> getValidatedBetSlips() override {
        return platform::Publisher<std::vector<BaseValidatedBetSlipDomainModel>>::just({});
    }
    void deleteBetSlip(const BetSlipType&, const std::string&) override {}
    void disableNewBetIndicator() override {}

    std::vector<OnboardingPage> livescorePages{OnboardingPage::livescorePac};
    std::int64_t darkMode = 0;
    std::function<void(std::int64_t)> darkModeObserver;
    std::optional<platform::Url> kow;
    bool matchInformationAvailable = true;
};

// The child coordinators: each records the destinations it was given, described.
class RecordingChildCoordinator final : public HomeCoordinatorProtocol,
                                        public SportsCoordinatorProtocol,
                                        public TombraSportsCoordinatorProtocol,
                                        public DematCoordinatorProtocol,
                                        public PrivacyCoordinatorProtocol {
public:
    explicit RecordingChildCoordinator(std::vector<std::string>& log) : m_log(log) {}
    void navigate(const HomeCoordinatorDestination& d) override { m_log.push_back("home " + describe(d)); }
    void navigate(const SportsCoordinatorDestination& d) override { m_log.push_back("sports " + describe(d)); }
    void navigate(const TombraSportsCoordinatorDestination& d) override {
        m_log.push_back("tombraSports " + describe(d));
    }
    void navigate(const DematCoordinatorDestination& d) override { m_log.push_back("demat " + describe(d)); }
    void popToRoot() override { m_log.push_back("demat popToRoot"); }
    void navigate(PrivacyDestination destination) override {
        m_log.push_back("privacy page " + std::to_string(static_cast<int>(destination)));
    }
    void dismiss() override { m_log.push_back("privacy dismiss"); }

private:
    std::vector<std::string>& m_log;
};

class FakeNavigationFactory final : public AppCoordinatorFactoryProtocol {
public:
    std::shared_ptr<AppCoordinatorTabBarProtocol> makeTabBar(AppCoordinatorProtocol&) override {
        ++tabBarsMade;
        auto made = std::make_shared<FakeAppCoordinatorTabBar>();
        lastTabBar = made;
        return made;
    }
    std::shared_ptr<HomeCoordinatorProtocol> makeHomeCoordinator(const std::shared_ptr<AppCoordinatorTabBarProtocol>&) override {
        return std::make_shared<RecordingChildCoordinator>(childLog);
    }
    std::shared_ptr<SportsCoordinatorProtocol> makeSportsCoordinator(const std::shared_ptr<AppCoordinatorTabBarProtocol>&) override {
        return std::make_shared<RecordingChildCoordinator>(childLog);
    }
    std::shared_ptr<TombraSportsCoordinatorProtocol> makeTombraSportsCoordinator(
        const std::shared_ptr<AppCoordinatorTabBarProtocol>&) override {
        return std::make_shared<RecordingChildCoordinator>(childLog);
    }
    std::shared_ptr<DematCoordinatorProtocol> makeDematCoordinator() override {
        if (!hasDematArea) return nullptr;
        ++dematAreasMade;
        return std::make_shared<RecordingChildCoordinator>(childLog);
    }
    std::shared_ptr<PrivacyCoordinatorProtocol> makePrivacyCoordinator(AppCoordinatorProtocol&) override {
        return std::make_shared<RecordingChildCoordinator>(childLog);
    }

    std::weak_ptr<FakeAppCoordinatorTabBar> lastTabBar;
    int tabBarsMade = 0;
    int dematAreasMade = 0;
    // A set-up without the bet-slip area makes no coordinator for it.
    bool hasDematArea = true;
    std::vector<std::string> childLog;
};

class RecordingDematObserver final : public DematObserving {
public:
    void dematWillClose() override { events.push_back("willClose"); }
    void dematDidClose() override { events.push_back("didClose"); }
    std::vector<std::string> events;
};

// A coordinator over fakes, its remote configuration in memory.
struct AppCoordinatorFixture {
    AppCoordinatorFixture() {
        coordinator = std::make_shared<AppCoordinator>(AppCoordinator::Dependencies{
            privacy, config.configuration, useCases, environment, useCases, useCases, useCases, window, system,
            factory, broadcaster, queue});
    }

    // The tab bar the window shows, if any.
    FakeAppCoordinatorTabBar* tabBar() const {
        const auto* held = std::get_if<std::shared_ptr<AppCoordinatorTabBarProtocol>>(&window->root);
        return held ? static_cast<FakeAppCoordinatorTabBar*>(held->get()) : nullptr;
    }
    // Started and on the tab bar, as after the splash handed over.
    FakeAppCoordinatorTabBar& onTabBar() {
        coordinator->start();
        coordinator->navigate(AppDestination::Home{});
        return *tabBar();
    }
    void link(const std::string& text) { coordinator->handleDeepLink(platform::Url(text)); }

    InMemoryConfiguration config;
    std::shared_ptr<FakePrivacyUseCase> privacy = std::make_shared<FakePrivacyUseCase>();
    std::shared_ptr<FakeNavigationUseCases> useCases = std::make_shared<FakeNavigationUseCases>();
    std::shared_ptr<FakeNavigationEnvironment> environment = std::make_shared<FakeNavigationEnvironment>();
    std::shared_ptr<FakeNavigationWindow> window = std::make_shared<FakeNavigationWindow>();
    std::shared_ptr<FakeNavigationSystem> system = std::make_shared<FakeNavigationSystem>();
    std::shared_ptr<FakeNavigationFactory> factory = std::make_shared<FakeNavigationFactory>();
    std::shared_ptr<platform::NotificationBroadcaster> broadcaster = std::make_shared<platform::NotificationBroadcaster>();
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<AppCoordinator> coordinator;
};

}  // namespace quorva::test
