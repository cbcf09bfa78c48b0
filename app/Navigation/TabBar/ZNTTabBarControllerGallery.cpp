// Gallery entry: the tab bar over five tab roots, with badges, each selection look and the
// burger menu open over the dimmed tabs.
#include "tools/gallery/GalleryRegistry.h"
#include "tools/gallery/GallerySupport.h"

#include "app/Utils/Navigation/NavigationController/MenuBurgerButton.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Navigation/TabBar/StillTabBarPresenter.h"
#include "app/Navigation/TabBar/ZNTTabBarController.h"
#include "app/Utils/Obsolescence/ObsolescenceAlertView.h"
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/Animations.h"
#include "platform/ui/Window.h"

#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace quorva::gallery {
namespace {

QWidget* tabBar(const std::string& state) {
    // Animations are switched off before any screen is built, so the menu slide and the pop-ins
    // requested below already run without them.
    platform::ui::Animations::setEnabled(false);
    auto menu = sampleTabRoot("Menu");
    // The fields are filled by position, so a field added to Dependencies anywhere but at its end
    // shifts the ones after it. The aheadQueue, last in the struct, is not listed and stays null,
    // which leaves the menu and the other tabs to be prepared when first shown.
    auto controller = std::make_shared<ZNTTabBarController>(ZNTTabBarController::Dependencies{
        std::make_shared<StillTabBarPresenter>(), {}, nullptr, menu, {}, nullptr, {}, {}});
    // The burger buttons get a weak reference because they sit on screens the controller owns; a
    // shared one could keep the two alive through each other.
    std::weak_ptr<ViewControllerMenuDelegate> menuDelegate = controller;
    platform::ui::TabBarController::Controllers tabs;
    for (TabBarItemType type : kAllTabBarItemTypes) {
        auto root = sampleTabRoot(QString::fromStdString(title(type)));
        configureTabBarItem(*root, type);
        addMenuBurgerButton(*root, menuDelegate);
        tabs.push_back(std::make_shared<ZNTNavigationController>(root));
    }
    // A badge belongs to the tab's root screen, so it is set on the first screen of each stack and
    // not on the navigation controller. The static casts hold because the loop above fills the
    // list with nothing but ZNTNavigationController.
    if (state == "badges") {
        std::static_pointer_cast<ZNTNavigationController>(tabs[1])->viewControllers().front()->tabBarItem().setBadgeValue("3");
        std::static_pointer_cast<ZNTNavigationController>(tabs[3])->viewControllers().front()->tabBarItem().setBadgeValue("");
    }
    controller->setViewControllers(tabs);
    // The index refers to the list given just above, so the order of these two calls matters.
    controller->setSelectedIndex(state == "boosted-odds-selected" ? 3 : 0);

    auto* window = new platform::ui::Window;
    window->setFixedSize(390, 640);
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    // Layout is forced here so that the menu and pop-ins start from a tab bar already fitted to
    // the 390 by 640 window.
    controller->layoutIfNeeded();
    if (state == "menu-open") controller->onTapMenu();
    // The window provider and the queue must be in place before either pop-in is requested further
    // down.
    if (state == "obsolescence-notice" || state == "rating-feedback") {
        ZNTAlertViewManager::setWindowProvider([window] { return window; });
        ZNTAlertViewManager::setMainQueue(stillQueue());
    }
    if (state == "obsolescence-notice") ZNTAlertViewManager::show(ZNTBaseAlertView::make<ObsolescenceAlertView>());
    // The rating question, its "no" pop-in and the review prompt its "yes" asks for.
    if (state == "rating-popup") controller->showAppRatingPopup();
    if (state == "rating-feedback") controller->showAppRatingFeedbackAlert();
    if (state == "review-dialog") controller->requestReview();
    // The winnings-transfer link's pop-ins: an address kept, and one refused.
    if (state == "winnings-transfer-link") {
        controller->showErrorAlert({R::string::kow::popupTitle(), R::string::kow::popupText(), R::string::kow::popupGo(), [] {},
                                    R::string::kow::popupCancel(), [] {}});
    }
    if (state == "winnings-transfer-refused") {
        // With no secondary title, the alert takes its one-button form.
        controller->showErrorAlert(
            {R::string::kow::errorTitle(), R::string::kow::errorText(), R::string::kow::popupCancel(), [] {}, std::nullopt, {}});
    }
    // The lambda's copy of the controller lives as long as the connection, so the controller
    // outlasts this function and is released with the window.
    QObject::connect(window, &QObject::destroyed, [controller] {});
    return window;
}

// Each name must match the text compared in tabBar. A name without a branch there, such as
// home-selected, gives the plain tab bar on its first tab.
const GalleryRegistration registration{
    {"Navigation", "TabBar", {"home-selected", "badges", "boosted-odds-selected", "menu-open", "obsolescence-notice", "rating-popup",
                          "rating-feedback", "review-dialog", "winnings-transfer-link", "winnings-transfer-refused"}, tabBar}};

}  // namespace
}  // namespace quorva::gallery
