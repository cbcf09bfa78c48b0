#pragma once

// The side menu of a launched app, reached as a player does: the burger button of home's root,
// the panel slid in before a row is tapped, the pages it opens on home's stack.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Navigation/TabBar/ZNTTabBarController.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <vector>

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
    // A page the menu opens on home's stack.
    struct Page {
        const char* heading;  // folded by default: unfolded first
        const char* row;
        const char* name;
        const char* shows;  // on the page once loaded
    };
    // Each page of the menu's rows.
    static const std::vector<Page>& pages() {
        static const std::vector<Page> all{
            {"vod.evidavozide.menu.help.header", "vod.evidavozide.menu.help.howtobet", "how-to-bet", nullptr},
            {"vod.evidavozide.menu.help.header", "vod.evidavozide.menu.help.understandodds", "understand-odds", nullptr},
            {"vod.evidavozide.menu.help.header", "vod.evidavozide.menu.help.contact", "contact", "vod.evidavozide.contact.phone"},
            {"vod.evidavozide.menu.legalAndRules.header", "vod.evidavozide.menu.legalAndRules.legal", "legal",
             "vod.evidavozide.legal.rulesbetting"},
            {"vod.evidavozide.menu.legalAndRules.header", "vod.evidavozide.menu.legalAndRules.manage.cookies", "cookies", nullptr},
            {nullptr, "vod.evidavozide.menu.settings.darkMode", "dark-mode-setting", nullptr},
            {nullptr, "vod.evidavozide.menu.settings.camera", "camera-setting", nullptr},
            {nullptr, "vod.evidavozide.menu.settings.liveNotifications", "live-score-settings", nullptr},
            {nullptr, "vod.evidavozide.menu.settings.forumNotifications", "forum-settings", nullptr},
        };
        return all;
    }
    // The page opened by its row, the menu slid out, what it shows there.
    bool openPage(const Page& page) {
        if (!openMenu()) return false;
        if (page.heading && !app.click(page.heading)) return false;
        if (!app.click(page.row)) return false;
        if (!app.runUntil([&] { return app.tabStack(0)->viewControllers().size() == 2 && menuIsClosed(); })) return false;
        return !page.shows || app.runUntil([&] { return app.shown(page.shows) != nullptr; });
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
