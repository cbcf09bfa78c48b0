// The camera permission screen: ask once, then lead to the settings; the scanner as soon as
// access is granted. The app's camera setting shows the kept answer and changes it.
#include "app/Feature/Scan/Presentation/CameraAuthorizationPresenter.h"
#include "app/Feature/Scan/Presentation/CameraSettingsPresenter.h"

#include "app/Feature/Scan/Data/CameraAuthorizationRepository.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/sdk/CrashReporter.h"
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Feature/Scan/Presentation/ScanFakes.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Each update adds an entry, so the list shows how often the screen was refreshed as well as what
// it showed: true for refused, false for not yet asked.
class RecordingAuthorizationView final : public CameraAuthorizationViewProtocol {
public:
    void update(bool isRefused) override { states.push_back(isRefused); }
    std::vector<bool> states;
};

// Members are initialised in the order they are declared, and each builds on earlier ones: the
// directory holds the store, the store backs the permission, and the presenter takes permission,
// tracking and queue. Reordering them would pass on objects not yet built.
struct CameraAuthorizationPresenterTest : ::testing::Test {
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    TemporaryDirectory directory;
    std::shared_ptr<UserDefaultsDataSource> defaults = std::make_shared<UserDefaultsDataSource>(
        std::make_shared<platform::KeyValueStore>(directory / "prefs", "standard"));
    // Holds the system prompt's answer until the test gives it, which leaves time to look at the
    // state while the question is open. It is empty until the permission has really asked.
    std::function<void(bool)> pendingAnswer;
    std::shared_ptr<CameraAuthorizationRepository> permission = std::make_shared<CameraAuthorizationRepository>(
        defaults, [this](std::function<void(bool)> answer) { pendingAnswer = std::move(answer); });
    std::shared_ptr<RecordingScanTracking> tracking = std::make_shared<RecordingScanTracking>();
    std::shared_ptr<RecordingAuthorizationView> view = std::make_shared<RecordingAuthorizationView>();
    std::shared_ptr<RecordingScanCoordinator> coordinator = std::make_shared<RecordingScanCoordinator>();
    std::shared_ptr<CameraAuthorizationPresenter> presenter =
        std::make_shared<CameraAuthorizationPresenter>(permission, tracking, queue);

    void SetUp() override {
        // The reporter is shared by the whole process, so errors recorded by an earlier test would
        // otherwise be counted in this one.
        platform::CrashReporter::shared().reset();
        presenter->setView(view);
        presenter->setCoordinator(coordinator);
    }
};

TEST_F(CameraAuthorizationPresenterTest, AsksOnceAndOpensTheScannerOnAGrant) {
    presenter->onViewWillAppear();
    presenter->onAction();
    EXPECT_EQ(tracking->hits, (std::vector<std::string>{"authorization", "continuer"}));
    // Calling an empty std::function throws, so the test first makes sure that the prompt was
    // shown.
    ASSERT_TRUE(pendingAnswer);

    pendingAnswer(true);
    EXPECT_TRUE(coordinator->calls.empty()) << "the answer hops to the main queue first";
    queue->runUntilIdle();
    EXPECT_EQ(coordinator->calls, std::vector<std::string>{"scan"});
    // The grant is stored as well as acted upon, so a later look at the permission finds it.
    EXPECT_EQ(permission->authorizationStatus(), CameraAuthorizationStatus::authorized);
}

TEST_F(CameraAuthorizationPresenterTest, ARefusalIsKeptAndTheButtonThenLeadsToTheSettings) {
    presenter->onViewWillAppear();
    presenter->onAction();
    pendingAnswer(false);
    queue->runUntilIdle();
    // The first entry comes from the screen appearing, the second from the refusal, which
    // refreshes the texts without the screen being shown again.
    EXPECT_EQ(view->states, (std::vector<bool>{false, true}));

    // A new repository over the same defaults acts like a restart of the app: the refusal can
    // reach it only through the store. It has no prompt to call, so this path must not ask again.
    auto again = std::make_shared<CameraAuthorizationPresenter>(
        std::make_shared<CameraAuthorizationRepository>(defaults, nullptr), tracking, queue);
    again->setView(view);
    again->setCoordinator(coordinator);
    again->onViewWillAppear();
    again->onAction();
    EXPECT_EQ(view->states.back(), true);
    // The coordinator is the one used before the restart, so a single entry also proves that the
    // refusal itself led nowhere.
    EXPECT_EQ(coordinator->calls, std::vector<std::string>{"settings"});
    EXPECT_EQ(tracking->hits.back(), "parametres");
}

// Shown with the access allowed is the way back from the setting: no error. A button touched
// while allowed cannot come from this screen's own states, and is reported.
TEST_F(CameraAuthorizationPresenterTest, FoundAuthorizedItOpensTheScannerWithoutTouchingTheTexts) {
    // Grants access before the screen has appeared, behind the presenter's back, as the settings
    // screen would.
    permission->setAuthorized(true);
    presenter->onViewWillAppear();
    EXPECT_TRUE(platform::CrashReporter::shared().recordedErrors().empty());
    presenter->onAction();
    EXPECT_TRUE(view->states.empty());
    // One "scan" for the appearance and one for the button: the mismatch is reported, yet the
    // player still reaches the scanner.
    EXPECT_EQ(coordinator->calls, (std::vector<std::string>{"scan", "scan"}));
    // Neither the screen nor the click is tracked, since the permission question was not put to
    // the player.
    EXPECT_TRUE(tracking->hits.empty());
    const auto errors = platform::CrashReporter::shared().recordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].domain, "Znt.Scan.UI.AuthorizationMismatch");
}

// Records each position the switch is told to show, in order, so a test sees the presenter's
// response to a change and not just the final state.
class RecordingSettingsView final : public CameraSettingsViewProtocol {
public:
    void showAllowed(bool isAllowed) override { states.push_back(isAllowed); }
    std::vector<bool> states;
};

TEST_F(CameraAuthorizationPresenterTest, TheCameraSettingTakesARefusalBack_AndTheScreenThenOpensTheScanner) {
    presenter->onViewWillAppear();
    presenter->onAction();
    pendingAnswer(false);
    queue->runUntilIdle();

    auto settingsView = std::make_shared<RecordingSettingsView>();
    // Shares the permission with the other presenter but not its queue: the changes below show at
    // once, with nothing to run in between.
    CameraSettingsPresenter settings(permission);
    settings.setView(settingsView);
    settings.onViewWillAppear();
    settings.didChangeSwitch(true);
    // False is the kept refusal, shown on appearing; true follows the switch.
    EXPECT_EQ(settingsView->states, (std::vector<bool>{false, true}));
    EXPECT_EQ(permission->authorizationStatus(), CameraAuthorizationStatus::authorized);

    // Shown again on the way back, the permission screen finds the access and opens the scanner:
    // the road it was made for, which reports nothing.
    presenter->onViewWillAppear();
    // A single entry: allowing the camera in the settings does not navigate by itself, and the
    // scanner opens only when the permission screen appears again.
    EXPECT_EQ(coordinator->calls, std::vector<std::string>{"scan"});
    EXPECT_TRUE(platform::CrashReporter::shared().recordedErrors().empty());

    // Switched off again: refused, and shown so.
    settings.didChangeSwitch(false);
    EXPECT_EQ(settingsView->states.back(), false);
    EXPECT_EQ(permission->authorizationStatus(), CameraAuthorizationStatus::denied);
}

}  // namespace
}  // namespace quorva::test
