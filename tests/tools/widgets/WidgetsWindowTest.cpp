/*
 * Drives the widgets window as a user would, by clicking its buttons, and checks what reaches the
 * outside: the kinds stored for the app, the requests sent and the links opened. The fixture plays
 * everything around the window, with a temporary container folder, a fake transport, a hand-run
 * queue and a list that records links. The app's side works on the same folder, so choices and
 * reload requests pass between the two through it. Tests of the large widget store the feed's
 * address and prepare the answer first, then turn the kind on and run the queue before looking at
 * the result.
 */
#include "tools/widgets/WidgetsWindow.h"

#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/Fakes/FakeHttpTransport.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/TemporaryDirectory.h"
#include "widgetshared/WidgetConfigRepository.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorva::widgets {
namespace {

using ZNTWidgetCommon::WidgetKind;

// The environment's functions capture this, so a fixture must stay where it was built and outlive
// its windows; each test declares it before the window for that reason. The base comes first,
// because widgets need an application.
struct Fixture : testsupport::WithApplication {
    Fixture() {
        // The same path as appSide uses below; with another one, the window and the app would not
        // see each other's changes.
        environment.container = [this]() -> std::optional<std::filesystem::path> { return folder.path() / "AppGroup"; };
        environment.sharedDefaults = [this] { return shared; };
        environment.backendBaseUrl = "http://127.0.0.1:9/";
        environment.transport = transport;
        environment.mainQueue = queue;
        // Recorded instead of opened, so a test can compare the exact links.
        environment.openLink = [this](const std::string& link) { opened.push_back(link); };
    }

    // Shown, so its layouts place each button where a click lands.
    static void show(WidgetsWindow& window) {
        window.show();
        QCoreApplication::processEvents();
    }
    QAbstractButton* button(WidgetsWindow& window, const std::string& identifier) {
        // Null when the window has no button of that name.
        return window.findChild<QAbstractButton*>(QString::fromStdString(identifier));
    }
    void click(WidgetsWindow& window, const std::string& identifier) {
        auto* found = button(window, identifier);
        // A fatal failure returns from this helper alone, so the calling test goes on after a
        // missing button.
        ASSERT_NE(found, nullptr) << identifier;
        show(window);
        QTest::mouseClick(found, Qt::LeftButton, {}, found->rect().center());
    }

    // Declared before the members whose initialisers use its path, and so destroyed after them.
    test::TemporaryDirectory folder;
    std::shared_ptr<platform::KeyValueStore> shared =
        std::make_shared<platform::KeyValueStore>(folder.path() / "Preferences", "group");
    std::shared_ptr<test::FakeHttpTransport> transport = std::make_shared<test::FakeHttpTransport>();
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    WidgetsEnvironment environment;
    std::vector<std::string> opened;
    // The app's side of the same container.
    platform::WidgetCenter appSide{[this]() -> std::optional<std::filesystem::path> { return folder.path() / "AppGroup"; }};
};

// Large is turned on before small, yet small is expected first: the stored list does not follow
// the order of the clicks. A second click on large turns it off again.
TEST(WidgetsWindow, KindsTurnedOnAreKeptForTheAppAndShownAgainNextTime) {
    Fixture fixture;
    {
        WidgetsWindow window(fixture.environment);
        EXPECT_TRUE(fixture.appSide.currentConfigurations().value().empty());
        fixture.click(window, "quorva.widgets.toggle.large");
        fixture.click(window, "quorva.widgets.toggle.small");
        EXPECT_EQ(fixture.appSide.currentConfigurations().value(),
                  (std::vector<std::string>{kindIdentifier(WidgetKind::smallQrCodes),
                                            kindIdentifier(WidgetKind::largeTopEvents)}));
        fixture.click(window, "quorva.widgets.toggle.large");
        EXPECT_FALSE(window.isShown(WidgetKind::largeTopEvents));
    }
    // The first window is gone by now, so this one can know the choice only from what was stored.
    WidgetsWindow again(fixture.environment);
    EXPECT_TRUE(again.isShown(WidgetKind::smallQrCodes));
    EXPECT_FALSE(again.isShown(WidgetKind::mediumQuickAccess));
    EXPECT_FALSE(again.isShown(WidgetKind::largeTopEvents));
}

// Two requests are made for the small kind, one before the window exists and one after, and the
// window must count 1. The other kinds stay at 0.
TEST(WidgetsWindow, AReloadRequestOfTheApp_RebuildsThatKindOnly) {
    Fixture fixture;
    // A request made before the window opened is no request for it.
    fixture.appSide.reloadTimelines(kindIdentifier(WidgetKind::smallQrCodes));
    WidgetsWindow window(fixture.environment);
    fixture.click(window, "quorva.widgets.toggle.small");
    fixture.appSide.reloadTimelines(kindIdentifier(WidgetKind::smallQrCodes));
    // Waits by processing events, because the window is not expected to have noticed the request
    // as soon as it is made.
    ASSERT_TRUE(testsupport::processEventsUntil([&] { return window.reloads(WidgetKind::smallQrCodes) == 1; }));
    EXPECT_EQ(window.reloads(WidgetKind::mediumQuickAccess), 0u);
    EXPECT_EQ(window.reloads(WidgetKind::largeTopEvents), 0u);
}

TEST(WidgetsWindow, EachButtonOpensTheAppByItsLink) {
    Fixture fixture;
    WidgetsWindow window(fixture.environment);
    fixture.click(window, "quorva.widgets.toggle.small");
    fixture.click(window, "quorva.widgets.toggle.medium");
    // The three counts come back in the links: 3 for the codes, 12 for the favorites and 2 for the
    // bets. The home link carries no count.
    window.showContent({3, 12, 2}, {WidgetsWindow::TopEventsState::Phase::loaded, {}});
    for (const auto& [identifier, link] : std::vector<std::pair<std::string, std::string>>{
             {"quorva.widgets.small.codes", "quorvasport://selections/details?w_kind=small&w_count=3"},
             {"quorva.widgets.medium.codes", "quorvasport://selections/details?w_kind=medium&w_count=3"},
             {"quorva.widgets.medium.favorites", "quorvasport://favorites/matchs?w_kind=medium&w_count=12"},
             {"quorva.widgets.medium.bets", "quorvasport://mybets?w_kind=medium&w_count=2"},
             {"quorva.widgets.medium.home", "quorvasport://home?w_kind=medium"}}) {
        SCOPED_TRACE(identifier);
        // Emptied for each button, so the comparison also shows that one click opens exactly one
        // link.
        fixture.opened.clear();
        fixture.click(window, identifier);
        EXPECT_EQ(fixture.opened, std::vector<std::string>{link});
    }
}

TEST(WidgetsWindow, TheLargeWidget_ShowsTheTopEventsOfTheStoredAddress) {
    Fixture fixture;
    fixture.shared->setString(ZNTWidgetCommon::WidgetConfigRepository::kTopEventsUrlKey, "http://127.0.0.1:9/top");
    fixture.transport->respond(
        200, R"({"events": [{"id": 41, "sport": "Football", "competition": "Ligue 1", "name": "Lyon - Marseille", "start": 1797012000}]})");
    WidgetsWindow window(fixture.environment);
    fixture.click(window, "quorva.widgets.toggle.large");
    // The request is already out after the click, before the queue has run; the event's button is
    // looked for once the queue has handled the answer.
    EXPECT_EQ(fixture.transport->urls(), std::vector<std::string>{"http://127.0.0.1:9/top"});
    fixture.queue->runUntilIdle();
    ASSERT_NE(fixture.button(window, "quorva.widgets.large.event.41"), nullptr);
    fixture.click(window, "quorva.widgets.large.event.41");
    // The event's id from the feed, 41, becomes part of the link.
    EXPECT_EQ(fixture.opened, std::vector<std::string>{"quorvasport://event/41?w_kind=large"});
}

// The first two addresses must be turned down before any request, although a good answer is
// waiting for them. The third is the address the previous test loads from, so there the status 500
// causes the error.
TEST(WidgetsWindow, TheLargeWidget_AnAddressOutsideTheRuleOrAFailedAnswerShowsTheError) {
    for (const auto& [address, status] : std::vector<std::pair<std::string, int>>{
             {"http://remote.example/top", 200}, {"javascript:alert(1)", 200}, {"http://127.0.0.1:9/top", 500}}) {
        SCOPED_TRACE(address);
        // A new fixture for each case, so that neither a stored address nor a recorded request
        // carries over.
        Fixture fixture;
        fixture.shared->setString(ZNTWidgetCommon::WidgetConfigRepository::kTopEventsUrlKey, address);
        fixture.transport->respond(status, R"({"events": []})");
        WidgetsWindow window(fixture.environment);
        fixture.click(window, "quorva.widgets.toggle.large");
        fixture.queue->runUntilIdle();
        // Status 500 marks the one case whose address is accepted: one request there, none for the
        // others.
        EXPECT_EQ(fixture.transport->requests().size(), status == 500 ? 1u : 0u);
        auto* note = window.findChild<QLabel*>("quorva.widgets.large.note");
        ASSERT_NE(note, nullptr);
        // Matches only a part of the French message, the same for a refused address and a failed
        // answer.
        EXPECT_TRUE(note->text().contains(QStringLiteral("ne peuvent pas"))) << note->text().toStdString();
    }
}

}  // namespace
}  // namespace quorva::widgets
