#pragma once

#include "app/Utils/Navigation/AppScreen.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The tab bar as the app coordinator drives it. Tabs: 0 home, 1 open bets, 2 sports,
// 3 boosted odds, 4 pool game. Every call runs on the main thread; a call that needs a
// navigation stack does nothing when the tab holds none.
class AppCoordinatorTabBarProtocol {
public:
    enum class Presentation {
        sheet,             // the bet-slip area: a card the player can swipe down
        fullScreen,        // a modal web page, its navigation bar hidden
        alert,             // a pop-in over the tab bar: no background tap, no close button
        system,            // a screen handed over by a system service (push debugger)
    };

    virtual ~AppCoordinatorTabBarProtocol() = default;

    // Sets the tab roots, in tab order, not animated.
    virtual void setTabs(const std::vector<AppScreen>& roots) = 0;
    virtual int selectedIndex() const = 0;
    // Selects from code (no delegate, no tracking); the newly selected screen becomes the tab
    // bar's remembered previous one.
    virtual void selectTab(int index) = 0;
    // On the tab's stack: dismisses what it presents, then pops to its root, not animated.
    virtual void resetStack(int index) = 0;
    // Pushes on the selected tab's stack, animated. `resetFirst`: pops it to its root and
    // dismisses what it presents, not animated, before. `hidesBottomBar`: the tab bar hides
    // while the screen shows. False when the selected tab holds no stack.
    virtual bool pushOnSelectedTab(const AppScreen& screen, bool resetFirst, bool hidesBottomBar) = 0;
    // Pops the selected tab's stack by one screen, animated.
    virtual void popSelectedTab() = 0;
    // The screen on top of the selected tab's stack; none without a stack or with an empty one.
    virtual std::optional<AppScreenIdentity> topScreenOfSelectedTab() const = 0;
    // True while the screen on top of the selected tab's stack is still coming into view.
    virtual bool isSelectedTabPushing() const { return false; }

    // Closes the burger menu at once, without animation.
    virtual void closeMenu() = 0;
    virtual void setFloatingButtonVisible(bool visible) = 0;

    // Presents over the tab bar, animated.
    virtual void present(const AppScreen& screen, Presentation presentation) = 0;
    // What the tab bar presents, if anything.
    virtual std::optional<AppScreen::Kind> presentedScreen() const = 0;
    // Dismisses what the tab bar presents; the completion runs once the transition ended.
    virtual void dismissPresented(bool animated, std::function<void()> completion) = 0;

    // The error pop-in over the tab bar; the primary action runs before the dismissal.
    virtual void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                                std::function<void()> primaryAction, const std::string& secondaryTitle) = 0;

    // Handed to the tab bar's presenter.
    virtual void showAppRatingPopup() = 0;
    virtual void handleKowletLink(const std::string& url) = 0;
};

}  // namespace quorva
