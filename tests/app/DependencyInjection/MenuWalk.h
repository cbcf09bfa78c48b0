#pragma once

// The side menu of a launched app, reached as a player does: the burger button of home's root,
// the panel slid in before a row is tapped, the pages it opens on home's stack.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Navigation/TabBar/ZNTTabBarController.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

namespace quorva::test {

struct MenuWalk {
    AppRun& app;

    ZNTTabBarController* tabs() const { return dynamic_cast<ZNTTabBarController*>(app.tabBar()); }
    platform::ui::ViewController* homeTop() const {
        auto* stack = app.tabStack(0);
        return stack ? stack->topViewController() : nullptr;
    }
    bool menuIsOpen() const { return tabs() && tabs()->menuOriginX() == 0; }
    bool menuIsClosed() const { return tabs() && tabs()->menuOriginX() < 0; }
    QWidget* panel() const { return tabs() ? tabs()->menuView() : nullptr; }

    // The panel takes taps once it has slid in.
    bool openMenu() { return app.click("vod.evidavozide.menu.burgerbutton") && app.runUntil([&] { return menuIsOpen(); }); }
    bool closeMenu() { return app.click("vod.evidavozide.menu.closebutton") && app.runUntil([&] { return menuIsClosed(); }); }
    // Back from a page the menu opened, to home's root.
    bool back() {
        return app.click("navigation.back") && app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 1; });
    }
    template <class Screen>
    Screen* top() const {
        return dynamic_cast<Screen*>(homeTop());
    }
    // The page on home's stack, with the menu slid out.
    template <class Screen>
    bool opened() {
        return app.runUntil([&] { return top<Screen>() != nullptr && menuIsClosed(); });
    }
};

}  // namespace quorva::test
