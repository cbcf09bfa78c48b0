#include "app/Navigation/PlatformTabBarAdapter.h"

#include "app/Navigation/AppCoordinatorProtocol.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AlertController.h"

namespace quorva {

namespace {

using platform::ui::ModalPresentationStyle;
using platform::ui::ModalTransitionStyle;

std::string tabTitle(AppScreen::Kind kind) {
    switch (kind) {
    case AppScreen::Kind::homeTab: return R::string::common::tabBarHome();
    case AppScreen::Kind::openBetsTab: return R::string::common::tabBarOpenBets();
    case AppScreen::Kind::sportsTab: return R::string::common::tabBarSports();
    case AppScreen::Kind::boostedOddsTab: return R::string::common::tabBarBoostedOdds();
    case AppScreen::Kind::tombraSportsTab: return R::string::common::tabBarTombraSports();
    default: return {};
    }
}

AppScreenIdentity identityOf(std::optional<AppScreen::Kind> kind) {
    if (!kind) return AppScreenIdentity::other;
    switch (*kind) {
    case AppScreen::Kind::homeTab: return AppScreenIdentity::home;
    case AppScreen::Kind::openBetsTab: return AppScreenIdentity::openBets;
    case AppScreen::Kind::sportsTab: return AppScreenIdentity::sports;
    case AppScreen::Kind::boostedOddsTab: return AppScreenIdentity::boostedOdds;
    case AppScreen::Kind::tombraSportsTab: return AppScreenIdentity::tombraSports;
    default: return AppScreenIdentity::other;
    }
}

}  // namespace

PlatformTabBarAdapter::PlatformTabBarAdapter(AppCoordinatorProtocol& coordinator,
                                             std::shared_ptr<const AppScreenFactory> screens)
    : m_coordinator(coordinator), m_screens(std::move(screens)) {}

PlatformTabBarAdapter::~PlatformTabBarAdapter() {
    for (const auto& tab : m_tabs->viewControllers()) {
        if (auto* navigation = dynamic_cast<platform::ui::NavigationController*>(tab.get())) navigation->setDelegate(nullptr);
    }
}

void PlatformTabBarAdapter::setTabs(const std::vector<AppScreen>& roots) {
    platform::ui::TabBarController::Controllers tabs;
    for (const auto& root : roots) {
        auto screen = m_screens->make(root);
        screen->tabBarItem().setTitle(tabTitle(root.kind));
        screen->tabBarItem().setAccessibilityIdentifier("vod.evidavozide." + root.name() + ".tabbar.item");
        auto navigation = std::make_shared<platform::ui::NavigationController>(screen);
        navigation->setDelegate(this);
        tabs.push_back(navigation);
    }
    m_tabs->setViewControllers(tabs, false);
}

platform::ui::NavigationController* PlatformTabBarAdapter::navigationAt(int index) const {
    const auto& tabs = m_tabs->viewControllers();
    if (index < 0 || index >= static_cast<int>(tabs.size())) return nullptr;
    return dynamic_cast<platform::ui::NavigationController*>(tabs[static_cast<std::size_t>(index)].get());
}

void PlatformTabBarAdapter::selectTab(int index) { m_tabs->setSelectedIndex(index); }

void PlatformTabBarAdapter::resetStack(int index) {
    auto* navigation = navigationAt(index);
    if (!navigation) return;
    if (navigation->presentedViewController()) navigation->dismiss(false);
    navigation->popToRootViewController(false);
}

bool PlatformTabBarAdapter::pushOnSelectedTab(const AppScreen& screen, bool resetFirst, bool hidesBottomBar) {
    auto* navigation = navigationAt(m_tabs->selectedIndex());
    if (!navigation) return false;
    if (resetFirst) {
        navigation->popToRootViewController(false);
        if (navigation->presentedViewController()) navigation->dismiss(false);
    }
    auto made = m_screens->make(screen);
    made->setHidesBottomBarWhenPushed(hidesBottomBar);
    navigation->pushViewController(made, true);
    return true;
}

void PlatformTabBarAdapter::popSelectedTab() {
    if (auto* navigation = navigationAt(m_tabs->selectedIndex())) navigation->popViewController(true);
}

std::optional<AppScreenIdentity> PlatformTabBarAdapter::topScreenOfSelectedTab() const {
    const auto* navigation = navigationAt(m_tabs->selectedIndex());
    if (!navigation || !navigation->topViewController()) return std::nullopt;
    return identityOf(AppScreenFactory::kindOf(*navigation->topViewController()));
}

void PlatformTabBarAdapter::willShow(platform::ui::NavigationController& navigation,
                                     platform::ui::ViewController& controller, bool animated) {
    navigation.setNavigationBarHidden(false, animated);
    const bool isRoot = !navigation.viewControllers().empty() && navigation.viewControllers().front().get() == &controller;
    m_coordinator.tabStackWillShow(identityOf(AppScreenFactory::kindOf(controller)), isRoot);
}

void PlatformTabBarAdapter::present(const AppScreen& screen, Presentation presentation) {
    auto made = m_screens->make(screen);
    std::shared_ptr<platform::ui::ViewController> presented = made;
    switch (presentation) {
    case Presentation::sheet:
    case Presentation::system:
        presented->setModalPresentationStyle(ModalPresentationStyle::pageSheet);
        break;
    case Presentation::fullScreen: {
        auto navigation = std::make_shared<platform::ui::NavigationController>(made);
        navigation->setNavigationBarHidden(true);
        navigation->setModalPresentationStyle(ModalPresentationStyle::fullScreen);
        presented = navigation;
        break;
    }
    case Presentation::alert:
        presented = std::make_shared<platform::ui::NavigationController>(made);
        presented->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
        presented->setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
        break;
    }
    m_presented = presented;
    m_presentedKind = screen.kind;
    m_tabs->present(presented, true);
}

std::optional<AppScreen::Kind> PlatformTabBarAdapter::presentedScreen() const {
    const auto presented = m_tabs->presentedViewController();
    if (!presented) return std::nullopt;
    if (presented == m_presented.lock()) return m_presentedKind;
    return AppScreen::Kind::childScreen;
}

void PlatformTabBarAdapter::dismissPresented(bool animated, std::function<void()> completion) {
    if (!m_tabs->presentedViewController()) {
        if (completion) completion();
        return;
    }
    m_tabs->dismiss(animated, std::move(completion));
}

void PlatformTabBarAdapter::showErrorAlert(const std::string& title, const std::string& message,
                                           const std::string& primaryTitle, std::function<void()> primaryAction,
                                           const std::string& secondaryTitle) {
    auto alert = std::make_shared<platform::ui::AlertController>(title, message);
    alert->addAction({primaryTitle, platform::ui::AlertActionStyle::standard,
                      [action = std::move(primaryAction)](const platform::ui::AlertAction&) {
                          if (action) action();
                      },
                      true, "vod.evidavozide.alertView.primary"});
    alert->addAction({secondaryTitle, platform::ui::AlertActionStyle::cancel, {}, true, "vod.evidavozide.alertView.secondary"});
    m_tabs->present(alert, true);
}

void PlatformTabBarAdapter::showAppRatingPopup() {
    present(AppScreen{AppScreen::Kind::childScreen, "appRatingPopup"}, Presentation::alert);
}

void PlatformTabBarAdapter::handleKowletLink(const std::string& url) {
    present(AppScreen{AppScreen::Kind::childScreen, "kowletPopup", std::nullopt}, Presentation::alert);
    DLog::info("Winnings-transfer link handed to the tab bar: " + url.substr(0, 256), QUORVA_LOG_SITE);
}

}  // namespace quorva
