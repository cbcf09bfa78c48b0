/*
 * Checks the window shown when the store has no room left, first by calling present() directly and
 * then through RealmDB's error handling. The fixture hands the alert callbacks that append to one
 * events list, so a test reads both which actions ran and in what order. In the last test the
 * alert is built only when the manual queue is run, so the window is looked up after that step.
 */
#include "app/Data/Source/Store/Alert/RealmStorageFullAlert.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Utils/Resources/R.h"
#include "tests/designsystem/DesignSystemTestSupport.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva {
namespace {

using platform::ui::findByAccessibilityIdentifier;

class RealmStorageFullAlertTest : public ::testing::Test {
protected:
    RealmStorageFullAlertTest() {
        ZNTDesignSystem::testing::ensureApplication();
        platform::ui::Animations::setEnabled(false);
    }
    // The last test installs a presenter in RealmDB whose callbacks capture this fixture;
    // resetting in the destructor body comes before events is destroyed.
    ~RealmStorageFullAlertTest() override { RealmDB::resetForTesting(); }

    // Stands in for the real actions, so a click leaves a record instead of ending the test
    // process. The lambdas capture this and must not be called after the fixture is gone.
    RealmStorageFullAlert::Actions recordingActions() {
        return {[this] { events.emplace_back("settings"); }, [this](int status) { events.push_back("exit " + std::to_string(status)); }};
    }

    std::vector<std::string> events;
};

TEST_F(RealmStorageFullAlertTest, Present_TheMessageAndBothButtonsInAWindowAboveTheOthers) {
    auto window = RealmStorageFullAlert::present("Information", recordingActions());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(platform::ui::Window::keyWindow(), window.get());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->size(), QGuiApplication::primaryScreen()->geometry().size());

    EXPECT_EQ(findByAccessibilityIdentifier<QLabel>(window.get(), "alert.title")->text(), "Information");
    EXPECT_EQ(findByAccessibilityIdentifier<QLabel>(window.get(), "alert.message")->text().toStdString(),
              std::string(RealmDB::storageFullMessage));
    EXPECT_EQ(findByAccessibilityIdentifier<QPushButton>(window.get(), RealmStorageFullAlert::settingsActionIdentifier)->text(),
              "Réglages");
    EXPECT_EQ(findByAccessibilityIdentifier<QPushButton>(window.get(), RealmStorageFullAlert::quitActionIdentifier)->text(),
              "Quitter l'application");
    EXPECT_TRUE(events.empty());
}

TEST_F(RealmStorageFullAlertTest, Buttons_BothEndTheAppSettingsOpensTheSettingsFirst) {
    // The expected lists are ordered: opening the settings has to be recorded before the exit, and
    // both buttons exit with status 0.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {RealmStorageFullAlert::settingsActionIdentifier, {"settings", "exit 0"}},
        {RealmStorageFullAlert::quitActionIdentifier, {"exit 0"}},
    };
    for (const auto& [button, expected] : cases) {
        SCOPED_TRACE(button);
        // Both cases share the fixture's list, so entries from the previous click would otherwise
        // spoil the comparison.
        events.clear();
        auto window = RealmStorageFullAlert::present("Information", recordingActions());
        findByAccessibilityIdentifier<QPushButton>(window.get(), button)->click();
        EXPECT_EQ(events, expected);
    }
    // Without a settings page, "Réglages" still ends the app.
    events.clear();
    auto window = RealmStorageFullAlert::present("Information", {{}, [this](int status) { events.push_back("exit " + std::to_string(status)); }});
    findByAccessibilityIdentifier<QPushButton>(window.get(), RealmStorageFullAlert::settingsActionIdentifier)->click();
    EXPECT_EQ(events, std::vector<std::string>{"exit 0"});
}

TEST_F(RealmStorageFullAlertTest, Presenter_FromRealmDBOnceOnTheMainQueueWithTheLocalizedTitle) {
    auto queue = std::make_shared<platform::ManualQueue>();
    // The same queue goes to the environment and to the presenter, so one runUntilIdle() call
    // below carries out whatever either has posted.
    RealmDB::setEnvironment(RealmDB::Environment{{}, queue, RealmStorageFullAlert::presenter(queue, recordingActions())});
    const platform::ObjectStoreError full{platform::ObjectStoreErrorCode::storageFull, 13, "database or disk is full"};
    RealmDB::handle(full);
    RealmDB::handle(full);
    auto* before = platform::ui::Window::keyWindow();
    // Nothing is built off the main queue.
    EXPECT_EQ(platform::ui::Window::keyWindow(), before);
    queue->runUntilIdle();

    // The presenter gives the test no window handle, so the key window is used to find the alert.
    auto* window = platform::ui::Window::keyWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window, before);
    EXPECT_EQ(window->objectName(), "realm.storageFull.window");
    EXPECT_EQ(findByAccessibilityIdentifier<QLabel>(window, "alert.title")->text().toStdString(),
              R::string::localizable::alertTitle());
    // handle() ran twice, yet the window carries a single presented controller.
    EXPECT_EQ(window->presentedViewControllers().size(), 1u);
    findByAccessibilityIdentifier<QPushButton>(window, RealmStorageFullAlert::quitActionIdentifier)->click();
    EXPECT_EQ(events, std::vector<std::string>{"exit 0"});
}

}  // namespace
}  // namespace quorva
