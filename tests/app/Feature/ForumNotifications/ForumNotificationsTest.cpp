// The forum choice: its checks, what is written, what is read, and its screen's switch.
#include "app/Feature/ForumNotifications/Data/ForumNotificationsDataSource.h"
#include "app/Feature/ForumNotifications/Data/ForumNotificationsRepository.h"
#include "app/Feature/ForumNotifications/Data/ForumNotificationsTrackingRepository.h"
#include "app/Feature/ForumNotifications/Domain/ForumNotificationsTrackingUseCase.h"
#include "app/Feature/ForumNotifications/Presentation/ForumNotificationsViewModel.h"
#include "app/Feature/Tracking/Service/BatchService.h"
#include "tests/Support/Fakes/FakePrivacyUseCase.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/TemporaryDirectory.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorva::test {
namespace {

using Error = std::optional<ForumNotificationsError>;

// Answered, without error.
const std::optional<Error> kNoError{std::in_place, std::nullopt};

// The system's answer; the stored choice in a real push profile.
class FakeUserNotifications final : public UserNotificationDataSourceProtocol {
public:
    // Answers before returning, so the permission adds no waiting of its own; the delays in these
    // tests come from the manual queues.
    void systemNotificationsStatus(std::function<void(SystemNotificationsStatus)> completion) override {
        completion(authorized ? SystemNotificationsStatus::authorized : SystemNotificationsStatus::denied);
    }
    void areSystemNotificationsAuthorized(std::function<void(bool)> completion) override { completion(authorized); }
    void requestAuthorization() override {}
    void getPendingNotificationRequests(std::function<void(std::vector<UserNotificationRequest>)> completion) override {
        completion({});
    }
    // An empty result means the request was added without error.
    void addNotificationRequest(const UserNotificationRequest&, AddCompletion completion) override { completion(std::nullopt); }
    void removePendingNotificationRequests(const std::vector<std::string>&) override {}

    // Permission is given by default; a test takes it away or gives it back by setting this
    // directly, and the next check sees it.
    bool authorized = true;
};

// Runs the real use case, repository, data source and push service on a file in a temporary
// directory, so a choice is really stored and read back. Just the system's permission and the
// user's consent are faked.
class ForumNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The crash reporter is shared by the whole process, so errors recorded by an earlier test
        // would upset the count in the failed-write test.
        platform::CrashReporter::shared().reset();
        open();
        privacy->optins.pushAdaptation = OptinState::optin;
    }
    // Builds a new client and service, as a new start of the app would. The same file name brings
    // back what is stored in it, another name starts with nothing written. The service is opted
    // in, without which it keeps no attributes.
    void open(const std::string& file = "push.json") {
        client = std::make_shared<platform::PushClient>(directory.path() / file, queue);
        batch = std::make_shared<BatchService>(client, std::make_shared<BatchConfiguration>(BatchConfiguration{"KEY", "NO", "NO"}), queue);
        batch->initialize(OptinState::optin);
    }
    // Reads the attribute straight from the client, past the use case, which would turn a missing
    // value into true. A missing attribute and one that is not a Boolean both give nullopt.
    std::optional<bool> stored() const {
        const auto attributes = client->attributes();
        const auto found = attributes.find("is_optin_forum");
        if (found == attributes.end()) return std::nullopt;
        const bool* flag = std::get_if<bool>(&found->second);
        return flag ? std::optional(*flag) : std::nullopt;
    }
    // Starts from no value, so an answer that never comes fails the test instead of passing for
    // "off".
    bool read() {
        std::optional<bool> value;
        useCase->getIsOptin([&](bool answer) { value = answer; });
        queue->runUntilIdle();
        EXPECT_TRUE(value);
        return value.value_or(false);
    }
    std::optional<Error> set(bool isOn) {
        // Two levels of optional: the outer one is empty while no answer has come, the inner one
        // is empty when the answer carries no error. Comparing with kNoError therefore also proves
        // that the completion was called.
        std::optional<Error> result;
        useCase->setIsOptin(isOn, [&](Error error) { result = error; });
        queue->runUntilIdle();
        return result;
    }

    // The directory and the queue come before the client that uses them, and so are destroyed
    // after it.
    TemporaryDirectory directory;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::PushClient> client;
    std::shared_ptr<BatchService> batch;
    std::shared_ptr<FakeUserNotifications> system = std::make_shared<FakeUserNotifications>();
    std::shared_ptr<FakePrivacyUseCase> privacy = std::make_shared<FakePrivacyUseCase>();
    // The data source asks for the service through the function instead of keeping the first one,
    // so the same use case follows when open() replaces the service.
    std::shared_ptr<ForumNotificationsUseCase> useCase = std::make_shared<ForumNotificationsUseCase>(
        std::make_shared<ForumNotificationsRepository>(
            std::make_shared<ForumNotificationsDataSource>([this] { return std::shared_ptr<BatchServiceProtocol>(batch); }), system),
        privacy);
};

// Switching on writes true only once both checks pass; a refused check writes false.
TEST_F(ForumNotificationsTest, SwitchingOn_TheOptinTable) {
    // Expected is the error of the switch-on, and stored is what the push profile holds
    // afterwards, nullopt meaning that nothing was written.
    struct Case {
        OptinState consent;
        bool systemAuthorized;
        Error expected;
        std::optional<bool> stored;
    };
    // The consent is checked first: in the last row both checks would refuse, and the consent's
    // error is the one returned. The missing permission stores false, but without the consent the
    // service is opted out and nothing is kept.
    const std::vector<Case> cases{
        {OptinState::optin, true, std::nullopt, true},
        {OptinState::optin, false, ForumNotificationsError::systemNotificationsDisabled, false},
        {OptinState::unknown, true, ForumNotificationsError::pushAdaptationOff, std::nullopt},
        {OptinState::optout, false, ForumNotificationsError::pushAdaptationOff, std::nullopt},
    };
    int installation = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.consent) << " system " << row.systemAuthorized);
        // A new file for each row, push-1.json, push-2.json and so on, so that the true stored by
        // the first row is not found by the others.
        open("push-" + std::to_string(++installation) + ".json");
        privacy->optins.pushAdaptation = row.consent;
        // Without the consent the push service keeps nothing at all.
        if (row.consent != OptinState::optin) batch->updateOptin(OptinState::optout);
        system->authorized = row.systemAuthorized;
        EXPECT_EQ(set(true), std::optional<Error>(row.expected));
        EXPECT_EQ(stored(), row.stored);
    }
}

TEST_F(ForumNotificationsTest, Reading_TrueUnlessStoredOff_AndOnlyWithConsentAndPermission) {
    EXPECT_TRUE(read()) << "never written";
    // Writes a profile whose attribute is a text, to be loaded by open(). The stream is a
    // temporary, closed at the end of the statement, so the file is complete before it is read.
    std::ofstream(directory.path() / "push.json") << R"({"attributes": {"is_optin_forum": {"text": "no"}}})";
    open();
    EXPECT_TRUE(read()) << "not a Boolean";
    EXPECT_EQ(set(false), kNoError);
    EXPECT_FALSE(read());
    EXPECT_EQ(set(true), kNoError);
    EXPECT_TRUE(read());
    // True is stored at this point, so the two false answers below come from the permission and
    // then from the consent. The permission is given back in between, so that each is tested
    // alone.
    system->authorized = false;
    EXPECT_FALSE(read());
    system->authorized = true;
    privacy->optins.pushAdaptation = OptinState::optout;
    EXPECT_FALSE(read());
}

TEST_F(ForumNotificationsTest, AFailedWrite_IsLoggedAndTheChecksStillAnswer) {
    // Opts out the push service alone while the privacy consent stays given: the checks pass and
    // the write is what fails. The caller sees no error; the failure goes to the crash reporter,
    // once.
    batch->updateOptin(OptinState::optout);
    EXPECT_EQ(set(false), kNoError);
    ASSERT_EQ(platform::CrashReporter::shared().recordedErrors().size(), 1u);
    EXPECT_EQ(platform::CrashReporter::shared().recordedErrors()[0].domain, "Znt.ForumNotifications");
}

// Adds a separate main queue to the one the storage uses, so a test can stop between a finished
// read and its display.
class ForumNotificationsViewModelTest : public ForumNotificationsTest {
protected:
    void SetUp() override {
        ForumNotificationsTest::SetUp();
        // The first route opens the system's settings and the second the consent screen; each
        // leaves its name, so a test can see which was taken.
        model->setRoutes({[this] { routes.push_back("system"); }, [this] { routes.push_back("cookies"); }});
        observation = model->observe([this](const ForumNotificationsViewState& state) { shown.push_back(state); });
        // Forgets whatever observing delivered at once, so the tests count just the states that
        // come later.
        shown.clear();
    }
    std::vector<std::string> clicks() const {
        std::vector<std::string> names;
        for (const auto& click : analytics->clicks) names.push_back(click.name);
        return names;
    }

    std::shared_ptr<platform::ManualQueue> main = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<RecordingAnalyticsDataSource> analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<ForumNotificationsViewModel> model = std::make_shared<ForumNotificationsViewModel>(
        useCase, main, std::make_shared<ForumNotificationsTrackingUseCase>(std::make_shared<ForumNotificationsTrackingRepository>(analytics)));
    std::vector<std::string> routes;
    std::vector<ForumNotificationsViewState> shown;
    // Declared last and so destroyed first, which ends the observation before the list its
    // callback writes to is gone.
    platform::Cancellable observation;
};

TEST_F(ForumNotificationsViewModelTest, FirstRead_NoClick_ThenCommitsClickOnce) {
    // Nothing was ever written, so the read gives true. It sends the screen's page view but no
    // click, since the user has not touched the switch.
    model->viewWillAppear();
    queue->runUntilIdle();
    EXPECT_TRUE(shown.empty()) << "applied on the main queue only";
    main->runUntilIdle();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isEnabled);
    EXPECT_TRUE(clicks().empty());
    ASSERT_EQ(analytics->screens.size(), 1u);
    EXPECT_EQ(analytics->screens[0].pageType, std::optional<std::string>("informations"));

    // Each switch is carried through both queues before the next, so the two commits cannot
    // overtake each other and give one click each.
    model->setIsEnabled(false);
    queue->runUntilIdle();
    main->runUntilIdle();
    model->setIsEnabled(true);
    queue->runUntilIdle();
    main->runUntilIdle();
    EXPECT_EQ(clicks(), (std::vector<std::string>{"toggle_off", "toggle_on"}));
    EXPECT_EQ(stored(), true);
    // The store holds the true just committed, so reading it again must not be taken for a new
    // choice and tracked.
    model->refresh();
    queue->runUntilIdle();
    main->runUntilIdle();
    EXPECT_EQ(clicks().size(), 2u) << "a read of the committed value is no change";
}

TEST_F(ForumNotificationsViewModelTest, RefusedCommit_SwitchOffAndItsPopIn_NoClick) {
    privacy->optins.pushAdaptation = OptinState::optout;
    model->setIsEnabled(true);
    queue->runUntilIdle();
    main->runUntilIdle();
    EXPECT_TRUE(clicks().empty());
    // The switch goes back to off and the third value, the consent's pop-in, is raised. No click
    // is sent, because the choice was not committed.
    EXPECT_EQ(shown.back(), (ForumNotificationsViewState{false, false, true}));
    model->onCancelAlertTouched();
    EXPECT_TRUE(routes.empty());

    // Now the consent is given and the permission is missing, so the second value, the system
    // settings pop-in, is raised instead.
    privacy->optins.pushAdaptation = OptinState::optin;
    system->authorized = false;
    model->setIsEnabled(true);
    queue->runUntilIdle();
    main->runUntilIdle();
    EXPECT_EQ(shown.back(), (ForumNotificationsViewState{false, true, false}));
    // Following the pop-in takes the system route once and closes it, without waiting for a queue.
    model->onRedirectToSystemNotificationsTouched();
    EXPECT_EQ(routes, std::vector<std::string>{"system"});
    EXPECT_FALSE(shown.back().isSystemSettingsAlertShown);

    // Allowed in the system's settings, back in the app: the switch follows, counted once.
    system->authorized = true;
    model->appDidBecomeActive();
    queue->runUntilIdle();
    main->runUntilIdle();
    // Both checks pass again, but the switch-on refused for want of permission had written false,
    // and that is what the new read returns.
    EXPECT_FALSE(shown.back().isEnabled) << "the refused switch-on was stored off";
    // The value read equals the state already shown, so coming back to the app is not counted as a
    // change.
    EXPECT_TRUE(clicks().empty());
}

}  // namespace
}  // namespace quorva::test
