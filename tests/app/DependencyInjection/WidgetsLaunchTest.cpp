// The home-screen widgets beside the app, against quorva-backend, all by real events: a code
// validated in the cart reloads the small widget once and changes its count; its click opens
// the app on the code through the link socket, tracked as a widget visit; a widget turned on,
// then off, is reported as created, then removed, at the app's next starts.
#include "tests/app/DependencyInjection/SportsTabWalk.h"
#include "tests/app/DependencyInjection/LinkDoor.h"

#include "tests/app/DependencyInjection/MenuWalk.h"
#include "platform/net/CurlHttpTransport.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/app/DependencyInjection/AnalyticsHits.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tools/widgets/WidgetLinkOpener.h"
#include "tools/widgets/WidgetsWindow.h"

#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

using ZNTWidgetCommon::WidgetKind;

// The widgets process's window over the data folder's container and shared preferences.
std::unique_ptr<widgets::WidgetsWindow> widgetsOver(const std::filesystem::path& data, const std::string& backendUrl,
                                                    std::shared_ptr<platform::DispatchQueueProtocol> queue) {
    widgets::WidgetsEnvironment environment;
    environment.container = [data]() -> std::optional<std::filesystem::path> { return data / "AppGroup"; };
    environment.sharedDefaults = [data] { return std::make_shared<platform::KeyValueStore>(data / "Preferences", "group"); };
    environment.backendBaseUrl = backendUrl;
    environment.transport = std::make_shared<platform::CurlHttpTransport>();
    environment.mainQueue = std::move(queue);
    environment.openLink = [opener = widgets::WidgetLinkOpener(data, {})](const std::string& link) { opener.open(link); };
    auto window = std::make_unique<widgets::WidgetsWindow>(environment);
    window->show();
    return window;
}

bool clickWidget(widgets::WidgetsWindow& window, const std::string& identifier) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromStdString(identifier));
    if (!button || !button->isVisible()) return false;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    return true;
}

QString widgetText(widgets::WidgetsWindow& window, const std::string& identifier) {
    auto* button = window.findChild<QAbstractButton*>(QString::fromStdString(identifier));
    return button ? button->text() : QString();
}

// The player's consent given after all, from the menu's cookie settings.
void acceptAllCookies(AppRun& app) {
    ASSERT_TRUE(MenuWalk{app}.openMenu());
    ASSERT_TRUE(app.click("vod.evidavozide.menu.legalAndRules.header"));
    ASSERT_TRUE(app.click("vod.evidavozide.menu.legalAndRules.manage.cookies"));
    ASSERT_TRUE(app.click("vod.evidavozide.managecookies.acceptall"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.managecookies"); }));
}

TEST(WidgetsLaunch, AValidatedCodeReloadsTheSmallWidgetOnce_AndItsClickOpensTheCodeTrackedAsAWidgetVisit) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    testsupport::TestCertificates certificates;
    installClientCertificate(data.path(), certificates);
    AppRun app(data.path(), backend.url());
    LinkDoor door(app, data.path());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ASSERT_NO_FATAL_FAILURE(acceptAllCookies(app));

    auto widgets = widgetsOver(data.path(), backend.url(), app.queue);
    ASSERT_TRUE(clickWidget(*widgets, "quorva.widgets.toggle.small"));
    ASSERT_TRUE(widgetText(*widgets, "quorva.widgets.small.codes").startsWith(QStringLiteral("0\n")));

    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    ASSERT_EQ(sports.tapOutcomesOfEvents(3).size(), 3u);
    ASSERT_NO_FATAL_FAILURE(app.enterACombinedStake(3));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));

    // The code stored: one reload for the whole burst of writes, and the count follows.
    ASSERT_TRUE(app.runUntil([&] { return widgetText(*widgets, "quorva.widgets.small.codes").startsWith(QStringLiteral("1\n")); }))
        << widgetText(*widgets, "quorva.widgets.small.codes").toStdString();
    EXPECT_EQ(widgets->reloads(WidgetKind::smallQrCodes), 1u);
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat"); }));

    // The widget's click: the app opens on the code, and the visit is tracked as the widget's.
    const auto before = collectedQueries(backend.url()).size();
    ASSERT_TRUE(clickWidget(*widgets, "quorva.widgets.small.codes"));
    EXPECT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.qrcodes.details") != nullptr; }));
    EXPECT_TRUE(app.runUntil([&] {
        return hitHolding(backend.url(), {"mes_qr_codes", "src_medium=Widget", "src_campaign=widget_small",
                                          "widget_qr_codes=1"}, before);
    })) << "hits: " << nlohmann::json(collectedQueries(backend.url())).dump();
    EXPECT_EQ(widgets->reloads(WidgetKind::smallQrCodes), 1u);
}

TEST(WidgetsLaunch, AWidgetTurnedOnThenOff_IsReportedCreatedThenRemovedAtTheNextStarts) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    {
        AppRun app(data.path(), backend.url());
        ASSERT_NO_FATAL_FAILURE(app.reachHome());
        ASSERT_NO_FATAL_FAILURE(acceptAllCookies(app));
    }
    auto widgets = widgetsOver(data.path(), backend.url(), std::make_shared<platform::QtMainQueue>());
    ASSERT_TRUE(clickWidget(*widgets, "quorva.widgets.toggle.medium"));
    {
        // The consent stands: the next start goes straight to the tabs.
        AppRun app(data.path(), backend.url());
        ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar(); }));
        EXPECT_TRUE(app.runUntil([&] { return hitHolding(backend.url(), {"creation_widget_medium"}); }))
            << nlohmann::json(collectedQueries(backend.url())).dump();
        EXPECT_FALSE(hitHolding(backend.url(), {"suppression_widget"}));
    }
    const auto before = collectedQueries(backend.url()).size();
    ASSERT_TRUE(clickWidget(*widgets, "quorva.widgets.toggle.medium"));
    AppRun app(data.path(), backend.url());
    ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar(); }));
    EXPECT_TRUE(app.runUntil([&] { return hitHolding(backend.url(), {"suppression_widget_medium"}, before); }))
        << nlohmann::json(collectedQueries(backend.url())).dump();
    EXPECT_FALSE(hitHolding(backend.url(), {"creation_widget"}, before));
}

}  // namespace
}  // namespace quorva::test
