// Gallery entries: the shared stand-in screen, and the placeholder tab bar the coordinator drives.
#include "tools/gallery/GalleryRegistry.h"

#include "app/Navigation/AppCoordinatorProtocol.h"
#include "app/Navigation/NotBuiltViewController.h"
#include "app/Navigation/PlatformTabBarAdapter.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

namespace quorva::gallery {
namespace {

// The tab bar reports to its coordinator; the pictures need none.
class StillCoordinator final : public AppCoordinatorProtocol {
public:
    void navigate(const AppCoordinatorDestination&) override {}
    void handleDeepLink(const platform::Url&) override {}
    void handleStoredDeepLinkDestination() override {}
    void setStoredDeepLinkDestination(std::optional<AppCoordinatorDestination>) override {}
    void showDemat(const std::optional<DematCoordinatorDestination>&) override {}
    void closeDemat() override {}
    CartOrigin currentCartOrigin() const override { return CartOrigin::none; }
    void checkNotificationAuthorization(bool) override {}
    void privacyCoordinatorDidFinish() override {}
    void tabStackWillShow(AppScreenIdentity, bool) override {}
    void showPrivacyPage(PrivacyPage) override {}
    void finishConsent() override {}
};

QWidget* notBuilt(const std::string& state) {
    auto screen = std::make_shared<NotBuiltViewController>("map", state == "with-detail" ? "promos: news, preview P9" : "");
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 480);
    window->setRootViewController(screen);
    return window;
}

QWidget* tabBar(const std::string& state) {
    platform::ui::Animations::setEnabled(false);
    static StillCoordinator coordinator;
    auto tabs = std::make_shared<PlatformTabBarAdapter>(coordinator, std::make_shared<AppScreenFactory>());
    tabs->setTabs({{AppScreen::Kind::homeTab}, {AppScreen::Kind::openBetsTab}, {AppScreen::Kind::sportsTab},
                   {AppScreen::Kind::boostedOddsTab}, {AppScreen::Kind::tombraSportsTab}});
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 640);
    window->setRootViewController(tabs->rootViewController());
    if (state == "sports-selected") tabs->selectTab(2);
    return window;
}

const GalleryRegistration notBuiltRegistration{{"Navigation", "NotBuilt", {"screen", "with-detail"}, notBuilt}};
const GalleryRegistration tabBarRegistration{{"Navigation", "PlaceholderTabBar", {"home-selected", "sports-selected"}, tabBar}};

}  // namespace
}  // namespace quorva::gallery
