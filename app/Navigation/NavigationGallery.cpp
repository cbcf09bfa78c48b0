// Gallery entries: the app's tab bar as the coordinator drives it, and the push client's debugger.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "app/Navigation/PlatformTabBarAdapter.h"
#include "app/Navigation/TabBar/StillTabBarPresenter.h"
#include "app/Navigation/TabBar/TabBarItemType.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/push/PushDebugViewController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <filesystem>
#include <utility>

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
    // The one call that has to answer; the others drop what they are given, so using the tab bar
    // in a picture leads nowhere.
    CartOrigin currentCartOrigin() const override { return CartOrigin::none; }
    void checkNotificationAuthorization(bool) override {}
    void privacyCoordinatorDidFinish() override {}
    void tabStackWillShow(AppScreenIdentity, bool) override {}
    void navigate(PrivacyDestination) override {}
    void dismiss() override {}
};

// Builds the tab bar in the named state. "home-selected" has no branch: it is what remains when
// neither of the other two names matches, and an unknown name gives the same picture.
QWidget* tabBar(const std::string& state) {
    // Turned off before anything is built, so that no picture is taken halfway through a
    // transition. Nothing here turns them on again.
    platform::ui::Animations::setEnabled(false);
    // Static because the adapter takes it by reference and goes on living with the window after
    // this function has returned.
    static StillCoordinator coordinator;
    auto screens = std::make_shared<AppScreenFactory>();
    const std::pair<AppScreen::Kind, TabBarItemType> roots[] = {
        {AppScreen::Kind::homeTab, TabBarItemType::home},
        {AppScreen::Kind::openBetsTab, TabBarItemType::openBets},
        {AppScreen::Kind::sportsTab, TabBarItemType::sports},
        {AppScreen::Kind::boostedOddsTab, TabBarItemType::boostedOdds},
        {AppScreen::Kind::tombraSportsTab, TabBarItemType::tombraSports}};
    for (const auto& [kind, type] : roots) {
        // The init capture copies the tab's type into the builder, which may run when `roots` is
        // already gone.
        screens->registerBuilder(kind, [type = type](const AppScreen&) {
            return sampleTabRoot(QString::fromStdString(title(type)));
        });
    }
    auto tabs = std::make_shared<PlatformTabBarAdapter>(coordinator, screens, std::make_shared<StillTabBarPresenter>());
    tabs->setTabs({{AppScreen::Kind::homeTab}, {AppScreen::Kind::openBetsTab}, {AppScreen::Kind::sportsTab},
                   {AppScreen::Kind::boostedOddsTab}, {AppScreen::Kind::tombraSportsTab}});
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 640);
    window->setRootViewController(tabs->rootViewController());
    // Tabs count from 0 in the order given to setTabs(): home is 0, open bets 1, sports 2. A
    // change to that order has to change this index too.
    if (state == "sports-selected") tabs->selectTab(2);
    window->makeKeyAndVisible();
    // Forces the layout now instead of waiting for the event loop, so that the tab bar has its
    // sizes before the pop-in is shown over it.
    tabs->tabBarController()->layoutIfNeeded();
    if (state == "message-pop-in") {
        namespace texts = R::string::pushNotificationsAuthorizationError;
        tabs->showErrorAlert(texts::title(), texts::body(), texts::ok(), {}, texts::cancel());
    }
    // The window keeps the tab bar's driver for as long as it shows it.
    QObject::connect(window, &QObject::destroyed, [tabs] {});
    return window;
}

// The push client's debugger over a profile with a forum member, a followed event and attributes.
QWidget* pushDebugger(const std::string&) {
    platform::ui::Animations::setEnabled(false);
    static const auto folder = std::filesystem::temp_directory_path() / "quorva-gallery-push";
    // The folder's path is the same at each call, so what an earlier picture left is removed first
    // and the profile starts empty. A folder that does not exist is no error here.
    std::filesystem::remove_all(folder);
    // The function returns a constant, so whatever the debugger shows of it is the same from run
    // to run.
    auto client = std::make_shared<platform::PushClient>(folder / "profile.json", std::make_shared<platform::ManualQueue>(),
                                                         [] { return std::string("3F2A9C1E-77B0-4D21-9A55-0C1D2E3F4A5B"); });
    client->start("gallery");
    client->optIn();
    auto editor = client->editor();
    editor.setCustomUserId(std::string("QZ314"));
    editor.addTag("4242", "optin_events");
    editor.setBooleanAttribute("optin_livescore", true);
    editor.save();
    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 640);
    window->setRootViewController(std::make_shared<platform::PushDebugViewController>(client));
    window->makeKeyAndVisible();
    return window;
}

// Constructing these constants during static initialization is what registers the entries; no
// other code here refers to them.
const GalleryRegistration pushDebuggerRegistration{{"Navigation", "PushDebugger", {"profile"}, pushDebugger}};
// The state names must match those tabBar() compares with: a misspelt one would show the plain
// home picture without any error.
const GalleryRegistration tabBarRegistration{{"Navigation", "CoordinatedTabBar", {"home-selected", "sports-selected", "message-pop-in"}, tabBar}};

}  // namespace
}  // namespace quorva::gallery
