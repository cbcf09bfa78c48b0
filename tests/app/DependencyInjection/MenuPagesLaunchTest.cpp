// The side menu's remaining entries in the launched app against quorva-backend: the pages they
// push, the addresses they hand to the desktop, and the winnings-transfer page, stored from a
// link, shown at full brightness and left at the player's.
#include "tests/app/DependencyInjection/LinkDoor.h"
#include "tests/app/DependencyInjection/MenuWalk.h"
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/CombiBoost/Presentation/CombiBoostGridViewController.h"
#include "app/Feature/ForumNotifications/Presentation/ForumNotificationsView.h"
#include "app/Feature/Menu/Presentation/UnderstandTombraSportsViewController.h"
#include "app/Navigation/LinkHandOff.h"
#include "app/Navigation/TabBar/ZNTTabBarController.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"
#include "app/Utils/Resources/R.h"
#include "platform/screen/ScreenBrightness.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/DesktopHandlers.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QUrl>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

using testsupport::DesktopHandlers;

enum class PopIn { none, kept, refused, other };

struct MenuPagesWalk : MenuWalk {
    // A web page on home's stack whose address has that path, the menu slid out.
    bool webPageShown(const std::string& path) const {
        auto* page = top<ZNTWebViewController>();
        return page && menuIsClosed() && page->model().url.path() == path &&
               page->appearanceState() == platform::ui::AppearanceState::appeared;
    }
    // The winnings-transfer link's pop-in: the kept address's offers to open the page and to
    // cancel; the refused one's only closes.
    PopIn kowPopIn() {
        auto* primary = qobject_cast<QAbstractButton*>(app.shown("errorAlert.primaryButton"));
        auto* secondary = qobject_cast<QAbstractButton*>(app.shown("errorAlert.secondaryButton"));
        const auto titled = [](QAbstractButton* button, const std::string& text) {
            return button && button->text().compare(QString::fromStdString(text), Qt::CaseInsensitive) == 0;
        };
        if (titled(primary, R::string::kow::popupGo()) && titled(secondary, R::string::kow::popupCancel())) return PopIn::kept;
        if (titled(primary, R::string::kow::popupCancel()) && !secondary) return PopIn::refused;
        return primary || secondary ? PopIn::other : PopIn::none;
    }
};

TEST(MenuPagesLaunch, TheOtherEntriesOpenTheirPagesOrHandTheirAddressesToTheDesktop) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    DesktopHandlers desktop;
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    MenuPagesWalk menu{{app}};

    struct Entry {
        const char* heading;  // to unfold first; none for the rows shown unfolded
        const char* row;
        std::function<bool()> opened;  // a page pushed on home's stack, or nothing for a desktop address
        std::string desktopAddressStart;
    };
    const std::vector<Entry> entries{
        {"vod.evidavozide.menu.help.header", "vod.evidavozide.menu.help.combiBoost",
         [&] { return menu.top<CombiBoostGridViewController>() && menu.menuIsClosed(); }, {}},
        {"vod.evidavozide.menu.help.header", "vod.evidavozide.menu.help.understandtombrasports",
         [&] { return menu.top<UnderstandTombraSportsViewController>() && menu.menuIsClosed(); }, {}},
        {"vod.evidavozide.menu.legalAndRules.header", "vod.evidavozide.menu.legalAndRules.privacy.chart",
         [&] { return menu.webPageShown("/pages/charte-vie-privee.html"); }, {}},
        {nullptr, "vod.evidavozide.menu.settings.forumNotifications",
         [&] { return menu.top<ForumNotificationsView>() && menu.menuIsClosed(); }, {}},
        {nullptr, "vod.evidavozide.menu.forumitem", [&] { return menu.webPageShown("/pages/forum/"); }, {}},
        {"vod.evidavozide.menu.help.header", "vod.evidavozide.menu.help.playresponsible", nullptr,
         backend.url() + "/jeu-responsable"},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.row);
        ASSERT_TRUE(menu.openMenu());
        if (entry.heading) {
            ASSERT_TRUE(app.click(entry.heading));
        }
        ASSERT_TRUE(app.click(entry.row));
        if (entry.opened) {
            ASSERT_TRUE(app.runUntil(entry.opened));
            ASSERT_TRUE(menu.back());
        } else {
            ASSERT_TRUE(app.runUntil([&] { return !desktop.opened.empty(); }));
            EXPECT_EQ(desktop.opened.back().toString().toStdString().rfind(entry.desktopAddressStart, 0), 0u)
                << desktop.opened.back().toString().toStdString();
            EXPECT_EQ(app.tabStack(0)->viewControllers().size(), 1u) << "nothing pushed in the app";
            if (menu.menuIsOpen()) {
                ASSERT_TRUE(menu.closeMenu());
            }
            desktop.opened.clear();
        }
    }

    // Contact's phone and mail go to the desktop's dialler and mail program.
    ASSERT_TRUE(menu.openMenu());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.help.header"));
    ASSERT_TRUE(app.click("vod.evidavozide.menu.help.contact"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.contact.phone") && menu.menuIsClosed(); }));
    for (const auto& [identifier, scheme] : std::vector<std::pair<std::string, QString>>{
             {"vod.evidavozide.contact.phone", "tel"}, {"vod.evidavozide.contact.mail", "mailto"}}) {
        SCOPED_TRACE(identifier);
        desktop.opened.clear();
        ASSERT_TRUE(app.click(identifier));
        ASSERT_TRUE(app.runUntil([&] { return !desktop.opened.empty(); }));
        EXPECT_EQ(desktop.opened.back().scheme(), scheme) << desktop.opened.back().toString().toStdString();
    }
    ASSERT_TRUE(menu.back());
}

// The texts a widget shows, its own and its labels'.
QString shownText(AppRun& app, const char* identifier) {
    QWidget* widget = app.shown(identifier);
    if (!widget) return {};
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text += label->text();
    for (auto* label : widget->findChildren<QLabel*>()) text += QLatin1Char(' ') + label->text();
    return text;
}

// The page is the winnings-transfer service, and its texts call it so.
bool namesTheTransfer(const QString& text) {
    return text.contains(QStringLiteral("virement"), Qt::CaseInsensitive) && text.contains(QStringLiteral("gains"), Qt::CaseInsensitive);
}

TEST(MenuPagesLaunch, TheWinningsTransferLinkStoresItsPage_ShownAtFullBrightnessAndLeftAtThePlayers) {
    testsupport::BackendProcess backend(
        {"--db-profile", "small", "--remote-config-entry", "kowlet_isEnabled=true"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    LinkDoor door(app, data.path());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    MenuPagesWalk menu{{app}};
    LinkHandOff secondStart(LinkHandOff::socketNameFor(data.path()));
    platform::ScreenBrightness::main().playerDidChangeBrightness(0.4);

    // No address stored yet: the menu has no such entry.
    ASSERT_TRUE(menu.openMenu());
    EXPECT_EQ(app.shown("vod.evidavozide.menu.kowItem"), nullptr);
    ASSERT_TRUE(menu.closeMenu());

    // The link of an address on the backend's host: its pop-in, whose button opens the page at
    // full brightness; back restores the player's brightness.
    const std::string host = backend.url().substr(std::string("http://").size());
    const std::string page = "https://" + host + "/pages/virement-gains";
    ASSERT_TRUE(secondStart.sendToRunningInstance("quorvasport://kowlet?url=" + page));
    ASSERT_TRUE(app.runUntil([&] { return menu.kowPopIn() == PopIn::kept; }));
    EXPECT_TRUE(namesTheTransfer(shownText(app, "errorAlert.title"))) << "the pop-in's title";
    ASSERT_TRUE(app.click("errorAlert.primaryButton"));
    ASSERT_TRUE(app.runUntil([&] { return menu.webPageShown("/pages/virement-gains"); }));
    EXPECT_EQ(menu.top<ZNTWebViewController>()->model().url.absoluteString(), page);
    EXPECT_TRUE(namesTheTransfer(QString::fromStdString(menu.top<ZNTWebViewController>()->model().title.value_or("")))) << "the page's title";
    EXPECT_EQ(platform::ScreenBrightness::main().brightness(), 1.0);
    ASSERT_TRUE(menu.back());
    EXPECT_EQ(platform::ScreenBrightness::main().brightness(), 0.4);

    // A plain-http address and one on another host take the error pop-in; the stored address
    // stays, and the menu's entry opens it again.
    for (const std::string& refused :
         {"http://" + host + "/pages/virement-gains", std::string("https://gains.example.com/pages/virement-gains")}) {
        SCOPED_TRACE(refused);
        ASSERT_TRUE(secondStart.sendToRunningInstance("quorvasport://kowlet?url=" + refused));
        ASSERT_TRUE(app.runUntil([&] { return menu.kowPopIn() == PopIn::refused; }));
        ASSERT_TRUE(app.click("errorAlert.primaryButton"));
        ASSERT_TRUE(app.runUntil([&] { return menu.kowPopIn() == PopIn::none; }));
    }
    ASSERT_TRUE(menu.openMenu());
    EXPECT_TRUE(namesTheTransfer(shownText(app, "vod.evidavozide.menu.kowItem"))) << "the menu's entry";
    ASSERT_TRUE(app.click("vod.evidavozide.menu.kowItem"));
    ASSERT_TRUE(app.runUntil([&] { return menu.webPageShown("/pages/virement-gains"); }));
    EXPECT_EQ(menu.top<ZNTWebViewController>()->model().url.absoluteString(), page);
    EXPECT_EQ(platform::ScreenBrightness::main().brightness(), 1.0);

    // The player dims the screen while the page shows: that is the brightness kept on leaving.
    platform::ScreenBrightness::main().playerDidChangeBrightness(0.7);
    ASSERT_TRUE(menu.back());
    EXPECT_EQ(platform::ScreenBrightness::main().brightness(), 0.7);
}

}  // namespace
}  // namespace quorva::test

