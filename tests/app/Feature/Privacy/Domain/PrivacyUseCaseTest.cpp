// The consent state: reading, saving and applying the player's answer.
#include "app/Feature/Privacy/Domain/PrivacyUseCase.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Feature/Privacy/Data/PrivacyRepository.h"
#include "app/Feature/Tracking/Service/TagCommanderService.h"
#include "tests/app/Feature/Tracking/TrackingTestSupport.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// Keeps every state it is given in order, so a test can check both the first call and the latest
// one.
class FakeLiveNotificationsInitializer final : public LiveNotificationsInitializerUseCaseProtocol {
public:
    void setup(OptinState pushAdaptation) override { calls.push_back(pushAdaptation); }
    std::vector<OptinState> calls;
};

class FakeNotificationAuthorization final : public NotificationAuthorizationRequesterProtocol {
public:
    // Grants at once, inside the call. Any wait seen in requestPermissions therefore comes from
    // the tracking prompt and not from the notification request.
    void requestAuthorization(std::function<void(bool)> completion) override {
        ++requests;
        completion(true);
    }
    void registerForRemoteNotifications() override { ++registrations; }
    int requests = 0;
    int registrations = 0;
};

// Runs the real use case, repository, consent service and consent manager over stores in a
// temporary directory. The HTTP transport, the live notifications and the notification
// authorization are fakes, and the manual queue lets a test decide when waiting work runs.
class PrivacyUseCaseTest : public ::testing::Test {
protected:
    // The members, useCase among them, are already built when this body runs. Filling the
    // configuration this late still works because they read it through a callback that follows the
    // shared pointer; start() comes last so that it finds the values in place.
    PrivacyUseCaseTest() {
        tagCommanderConfiguration->categoryIds = {{"audienceMeasure", 1}, {"pushAdaptation", 2}, {"adOptimization", 3},
                                                  {"experiencePersonalization", 4}};
        tagCommanderConfiguration->consentDurationInMonths = 6;
        tagCommanderConfiguration->consentVersion = "3";
        tagCommanderConfiguration->privacyId = "17";
        tagCommanderConfiguration->siteId = 4242;
        tagCommander->start();
    }

    // Use cases built here share the repository, the consent service and the fakes, so a second
    // one sees the answer saved through the first. Passing a tracking stack swaps the vendors
    // alone.
    std::shared_ptr<PrivacyUseCase> makeUseCase(std::string systemVersion = "17.2", test::TrackingStack* tracking = nullptr) {
        PrivacyUseCase::Dependencies dependencies;
        dependencies.privacyRepository = repository;
        dependencies.tagCommanderService = tagCommander;
        dependencies.trackingService = (tracking ? tracking : &stack)->service;
        dependencies.configurationUseCase = configuration.configuration;
        dependencies.liveNotificationsInitializerUseCase = live;
        dependencies.notificationAuthorization = notifications;
        // The configuration is copied at each call and not when the use case is built, so a test
        // can change the consent version later and have it noticed.
        dependencies.tagCommanderConfiguration = [c = tagCommanderConfiguration] { return *c; };
        dependencies.mainQueue = queue;
        dependencies.systemVersion = std::move(systemVersion);
        return std::make_shared<PrivacyUseCase>(std::move(dependencies));
    }

    // The order of the members matters. The directory comes first because the stores and the stack
    // use its path, the queue and transport precede the stack, the stack precedes the consent
    // manager that takes its clock, and useCase is last because makeUseCase reads the others.
    // Destruction runs in reverse, so the directory outlives them.
    test::TemporaryDirectory directory;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<test::FakeHttpTransport> transport = std::make_shared<test::FakeHttpTransport>();
    test::TrackingStack stack{"http://collect.test", transport, queue, directory.path() / "push.json"};
    std::shared_ptr<TagCommanderConfiguration> tagCommanderConfiguration = std::make_shared<TagCommanderConfiguration>();
    // The consent manager's store and the repository's "standard" store share the directory but
    // have different names, so their contents stay apart.
    std::shared_ptr<platform::ConsentManager> sdk = std::make_shared<platform::ConsentManager>(
        std::make_shared<platform::KeyValueStore>(directory.path(), "consent"), stack.clock);
    std::shared_ptr<TagCommanderService> tagCommander =
        std::make_shared<TagCommanderService>(sdk, [c = tagCommanderConfiguration] { return *c; });
    std::shared_ptr<PrivacyRepository> repository = std::make_shared<PrivacyRepository>(
        std::make_shared<UserDefaultsDataSource>(std::make_shared<platform::KeyValueStore>(directory.path(), "standard")),
        nullptr);
    test::InMemoryConfiguration configuration;
    std::shared_ptr<FakeLiveNotificationsInitializer> live = std::make_shared<FakeLiveNotificationsInitializer>();
    std::shared_ptr<FakeNotificationAuthorization> notifications = std::make_shared<FakeNotificationAuthorization>();
    std::shared_ptr<PrivacyUseCase> useCase = makeUseCase();
};

TEST_F(PrivacyUseCaseTest, FirstLaunch_NoValidConsentAllUnknownAndVendorsStartUnknown) {
    EXPECT_FALSE(useCase->hasValidConsent());
    EXPECT_EQ(useCase->getOptins(), PrivacyOptins::all(OptinState::unknown));
    // Starting without an answer must leave the vendors quiet: attribution offline, the tracker
    // opted out and push not started.
    useCase->initializeTracking();
    EXPECT_TRUE(stack.attribution->isOffline());
    EXPECT_TRUE(stack.tracker->isOptedOut());
    EXPECT_FALSE(stack.push->isStarted());
    EXPECT_EQ(live->calls, std::vector<OptinState>{OptinState::unknown});
}

TEST_F(PrivacyUseCaseTest, SaveConsent_StoresOnlyOptinAsAcceptedWritesTheVersionAndAppliesIt) {
    useCase->initializeTracking();
    // The four values are audience measure, push adaptation, ad optimisation and experience
    // personalisation, in that order. The last is left unknown on purpose, to show below that it
    // reads back as a refusal.
    useCase->saveConsent(PrivacyOptins{OptinState::optin, OptinState::optin, OptinState::optout, OptinState::unknown},
                         ConsentSource::privacyCenter, ConsentAction::save);
    const auto saved = sdk->requests().back();
    EXPECT_EQ(saved.kind, platform::ConsentRequest::Kind::saveConsent);
    // The saved request names category 4 although its state was unknown.
    EXPECT_NE(saved.detail.find("PRIVACY_CAT_4"), std::string::npos);
    EXPECT_EQ(repository->consentVersion(), "3");
    EXPECT_TRUE(useCase->hasValidConsent());
    // Once the consent is valid, a category that was not accepted counts as declined, so unknown
    // has become optout.
    EXPECT_EQ(useCase->getOptins(),
              (PrivacyOptins{OptinState::optin, OptinState::optin, OptinState::optout, OptinState::optout}));
    EXPECT_FALSE(stack.tracker->isOptedOut());
    EXPECT_TRUE(stack.push->isStarted());
    // Declining ad optimisation keeps attribution off while the accepted categories start the
    // tracker and push.
    EXPECT_FALSE(stack.attribution->isEnabled());
    EXPECT_EQ(live->calls.back(), OptinState::optin);
}

TEST_F(PrivacyUseCaseTest, ValidConsentWithNothingAccepted_AllOptoutNotUnknown) {
    // An answer that accepts nothing leaves no accepted category, just like a first launch. What
    // separates the two is the valid consent, which makes the states optout instead of unknown.
    useCase->saveConsent(PrivacyOptins::all(OptinState::optout), ConsentSource::popin, ConsentAction::rejectAll);
    EXPECT_EQ(useCase->getOptins(), PrivacyOptins::all(OptinState::optout));
}

TEST_F(PrivacyUseCaseTest, NewConsentVersion_EverythingUnknownAgainWithoutErasingTheAnswer) {
    useCase->saveConsent(PrivacyOptins::all(OptinState::optin), ConsentSource::popin, ConsentAction::acceptAll);
    // The answer was saved under version 3, so it stops being valid as soon as the configuration
    // asks for 4.
    tagCommanderConfiguration->consentVersion = "4";
    EXPECT_FALSE(useCase->hasValidConsent());
    EXPECT_EQ(useCase->getOptins(), PrivacyOptins::all(OptinState::unknown));
    // The four accepted categories are still held by the service: the version check hides the
    // answer from getOptins without deleting it.
    EXPECT_EQ(tagCommander->acceptedCategories().size(), 4u);
}

TEST_F(PrivacyUseCaseTest, UpdateTracking_AppliesTheStoredAnswerToStartedVendors) {
    useCase->initializeTracking();
    useCase->saveConsent(PrivacyOptins::all(OptinState::optin), ConsentSource::popin, ConsentAction::acceptAll);
    stack.service->updateOptin(VendorOptinStates{});  // something else moved the vendors
    // A new use case has no memory of the save, so the states it applies must come from the stored
    // answer. It drives the same vendors, which the line above has just moved away from it.
    makeUseCase()->updateTracking();
    EXPECT_FALSE(stack.tracker->isOptedOut());
    EXPECT_FALSE(stack.attribution->isOffline());
    EXPECT_TRUE(stack.analytics->isCollectionEnabled());
}

TEST_F(PrivacyUseCaseTest, RequestPermissions_TrackingPromptOnlyWhenAllowedThenNotifications) {
    struct Row {
        const char* name;
        PrivacyOptins consent;
        std::string systemVersion;
        bool flag;
        bool prompt;
    };
    using enum OptinState;
    // The prompt needs the flag on, a recent enough system and a suitable consent. Accepting push
    // alone is enough, while accepting experience personalisation alone is not. The second and
    // third rows accept everything, so just the system version or the flag can be what stops them.
    const std::vector<Row> rows{
        {"push only", PrivacyOptins{optout, optin, optout, optout}, "17.2", true, true},
        {"old system", PrivacyOptins::all(optin), "14.4", true, false},
        {"flag off", PrivacyOptins::all(optin), "17.2", false, false},
        {"experience only", PrivacyOptins{optout, optout, optout, optin}, "17.2", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row has its own stack, because a prompt answered in one row would leave its status
        // set for the next.
        test::TemporaryDirectory rowDirectory;
        test::TrackingStack rowStack("http://collect.test", transport, queue, rowDirectory.path() / "push.json");
        rowStack.attribution->setTrackingPrompt([] { return platform::TrackingAuthorizationStatus::authorized; });
        configuration.setValue("privacy_isTrackingAuthorizationPopupEnabled", row.flag);
        auto rowUseCase = makeUseCase(row.systemVersion, &rowStack);
        rowUseCase->initializeTracking();
        rowUseCase->saveConsent(row.consent, ConsentSource::popin, ConsentAction::save);
        // Counts just the requests made by requestPermissions in this row.
        notifications->requests = 0;
        int completions = 0;
        rowUseCase->requestPermissions([&] { ++completions; });
        // With a prompt, its answer arrives through the queue, so nothing completes until the
        // queue runs. Without one, the notification fake answers at once and the completion has
        // already run when requestPermissions returns.
        if (row.prompt) {
            EXPECT_EQ(completions, 0);  // waits for the system's answer
            queue->runUntilIdle();
        }
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(notifications->requests, 1);
        // The prompt's own event leaves only with advertising optimisation: read the prompt itself.
        EXPECT_EQ(rowStack.attribution->trackingAuthorizationStatus() != platform::TrackingAuthorizationStatus::notDetermined,
                  row.prompt);
        // The queue is shared by all rows, so it is emptied here to keep work left by this row's
        // stack from running during the next.
        queue->runUntilIdle();
    }
    // Unlike the requests, registrations are not reset, so this is the total over the four rows,
    // with or without a prompt.
    EXPECT_EQ(notifications->registrations, 4);
}

TEST_F(PrivacyUseCaseTest, RequestPermissions_UseCaseGoneBeforeTheAnswerStopsThere) {
    stack.attribution->setTrackingPrompt([] { return platform::TrackingAuthorizationStatus::denied; });
    useCase->initializeTracking();
    useCase->saveConsent(PrivacyOptins::all(OptinState::optin), ConsentSource::popin, ConsentAction::acceptAll);
    int completions = 0;
    useCase->requestPermissions([&] { ++completions; });
    // Drops the last owner while the prompt's answer is still waiting in the queue. A pending
    // callback that kept the use case alive would go on to ask for notifications and complete,
    // making both counts below 1.
    useCase.reset();
    queue->runUntilIdle();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(notifications->requests, 0);
}

}  // namespace
}  // namespace quorva
