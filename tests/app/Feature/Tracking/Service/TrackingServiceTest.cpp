// The tracking service: which vendor is on for which consent, and the launch order.
#include "app/Feature/Tracking/Service/TrackingService.h"

#include "app/Feature/Privacy/Domain/OptinsMapping.h"
#include "tests/app/Feature/Tracking/TrackingTestSupport.h"
#include "tests/Support/TemporaryDirectory.h"
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::FakeHttpTransport;
using test::TrackingStack;

// What each vendor does for the player, read back from the clients.
struct VendorsOn {
    // True in the table only when ads consent is optin; the audience and push answers leave it
    // alone.
    bool attribution = false;  // packages leave
    bool webAnalytics = false;
    // Needs both halves: under unknown consent push is not opted out, so the opt-out flag alone
    // would count as on.
    bool push = false;  // started and writing the profile
    bool analytics = false;

    // Compares the four flags, so one EXPECT_EQ checks a whole consent outcome at once.
    bool operator==(const VendorsOn&) const = default;
};

// GoogleTest prints a failed comparison through this operator, found because it sits in the same
// namespace as VendorsOn. Flags print as 1 or 0, such as {attribution 1, webAnalytics 0, push 1,
// analytics 0}.
std::ostream& operator<<(std::ostream& out, const VendorsOn& on) {
    return out << "{attribution " << on.attribution << ", webAnalytics " << on.webAnalytics << ", push " << on.push
               << ", analytics " << on.analytics << "}";
}

// Gives each test a stack of its own over a fake transport and a queue the test holds. Nothing is
// initialized here, because several tests must change a client or a configuration before they call
// initialize.
class TrackingServiceTest : public ::testing::Test {
protected:
    VendorsOn vendorsOn() {
        VendorsOn on;
        // Three conditions are needed: under unknown consent the attribution client is started but
        // offline, so isStarted alone would report it as on.
        on.attribution = stack.attribution->isStarted() && stack.attribution->isEnabled() && !stack.attribution->isOffline();
        on.webAnalytics = !stack.tracker->isOptedOut();
        on.push = stack.push->isStarted() && !stack.push->isOptedOut();
        on.analytics = stack.analytics->isCollectionEnabled();
        return on;
    }

    // Declared before the stack because the stack's initializer takes its path from here. Members
    // are destroyed in reverse order, so the directory also outlives the push client that was
    // given a file in it.
    quorva::test::TemporaryDirectory directory;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<FakeHttpTransport> transport = std::make_shared<FakeHttpTransport>();
    TrackingStack stack{"http://collect.test", transport, queue, directory.path() / "push.json"};
};

// Experience defaults to unknown, so rows about the other three categories can leave it out.
PrivacyOptins optins(OptinState audience, OptinState push, OptinState ads, OptinState experience = OptinState::unknown) {
    return PrivacyOptins{audience, push, ads, experience};
}

// Audience drives both web analytics and analytics, push drives push, and ads drives attribution.
// Experience switches nothing on, as the last row shows.
TEST_F(TrackingServiceTest, ConsentTable_EachCategoryDrivesItsVendors) {
    using enum OptinState;
    struct Row {
        const char* name;
        PrivacyOptins consent;
        VendorsOn expected;
    };
    const std::vector<Row> rows{
        {"no valid consent", PrivacyOptins::all(unknown), {false, false, false, false}},
        {"all accepted", PrivacyOptins::all(optin), {true, true, true, true}},
        {"all refused", PrivacyOptins::all(optout), {false, false, false, false}},
        {"audience only", optins(optin, optout, optout), {false, true, false, true}},
        {"push only", optins(optout, optin, optout), {false, false, true, false}},
        {"ads only", optins(optout, optout, optin), {true, false, false, false}},
        {"experience only", optins(optout, optout, optout, optin), {false, false, false, false}},
    };
    // A new stack, transport and directory per row keep one row's opt-outs, push file and recorded
    // requests out of the next. The queue is the fixture's and is shared by the rows.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        quorva::test::TemporaryDirectory rowDirectory;
        auto rowTransport = std::make_shared<FakeHttpTransport>();
        TrackingStack rowStack("http://collect.test", rowTransport, queue, rowDirectory.path() / "push.json");
        rowStack.service->initialize(OptinsMapping::map(row.consent));

        // The same reading as vendorsOn(), repeated because that helper looks at the fixture's
        // stack and not at this row's.
        VendorsOn on;
        on.attribution = rowStack.attribution->isStarted() && rowStack.attribution->isEnabled() &&
                         !rowStack.attribution->isOffline();
        on.webAnalytics = !rowStack.tracker->isOptedOut();
        on.push = rowStack.push->isStarted() && !rowStack.push->isOptedOut();
        on.analytics = rowStack.analytics->isCollectionEnabled();
        EXPECT_EQ(on, row.expected);

        // What actually leaves: a screen, an attribution event.
        rowStack.service->analyticsDataSource()->sendScreen(AnalyticsScreenDataModel(1, {"homepage"}, "accueil"));
        // adjust() can be dereferenced here because initialize has run; before that it returns
        // null.
        rowStack.service->adjust()->sendAdjustTrackEvent(AdjustEvent::addToCart);
        bool webHit = false;
        bool attributionHit = false;
        for (const auto& url : rowTransport->urls()) {
            // rfind with position 0 can match only at the start, so this is a prefix test. The two
            // prefixes share the base URL and differ in the path, so one URL cannot count for both
            // vendors.
            webHit |= url.rfind(rowStack.webAnalyticsUrl, 0) == 0;
            attributionHit |= url.rfind("http://collect.test/collect/attribution", 0) == 0;
        }
        // Flags and traffic are checked apart: a client could report itself off and still send.
        // With "ads only" the screen must leave no web hit while the event must reach the
        // attribution URL.
        EXPECT_EQ(webHit, row.expected.webAnalytics);
        EXPECT_EQ(attributionHit, row.expected.attribution);
    }
}

// Unknown is a third state, not a refusal. Attribution is started but held offline, and push is
// neither opted out nor wiped, whereas web analytics is opted out as it would be on a refusal.
TEST_F(TrackingServiceTest, Unknown_AttributionOfflinePushNeitherInNorOut) {
    stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::unknown)));
    EXPECT_TRUE(stack.attribution->isStarted());
    EXPECT_TRUE(stack.attribution->isOffline());
    EXPECT_FALSE(stack.push->isOptedOut());
    // A wipe belongs to a refusal, so a player who has not answered yet must not cause one.
    EXPECT_EQ(stack.push->wipeCount(), 0);
    EXPECT_FALSE(stack.analytics->isCollectionEnabled());
    EXPECT_TRUE(stack.tracker->isOptedOut());
}

// Walks one service through four consents in a row, so each step starts from the state the
// previous one left. The order matters for push, which ends differently after a refusal than it
// does on a first unknown.
TEST_F(TrackingServiceTest, RunTimeChanges_FollowEachSave) {
    using enum OptinState;
    stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(unknown)));
    stack.service->updateOptin(OptinsMapping::map(PrivacyOptins::all(optin)));
    EXPECT_EQ(vendorsOn(), (VendorsOn{true, true, true, true}));
    stack.service->updateOptin(OptinsMapping::map(optins(optout, optin, optin)));
    // Audience is refused, so web analytics and analytics go off together while ads and push stay
    // on.
    EXPECT_EQ(vendorsOn(), (VendorsOn{true, false, true, false}));
    stack.service->updateOptin(OptinsMapping::map(optins(optin, optout, optout)));
    EXPECT_EQ(vendorsOn(), (VendorsOn{false, true, false, true}));
    // Push went from accepted to refused once, so exactly one wipe is expected.
    EXPECT_EQ(stack.push->wipeCount(), 1);
    // Back to no valid consent: the refused push stays refused, attribution goes offline.
    stack.service->updateOptin(OptinsMapping::map(PrivacyOptins::all(unknown)));
    EXPECT_EQ(vendorsOn(), (VendorsOn{false, false, false, false}));
    EXPECT_TRUE(stack.attribution->isOffline());
}

// Compares the state before and after instead of naming fixed flags: what matters is that moving
// experience from optout to optin has no effect, whatever the other three answers gave.
TEST_F(TrackingServiceTest, ExperiencePersonalisationAlone_ChangesNoVendor) {
    using enum OptinState;
    stack.service->initialize(OptinsMapping::map(optins(optin, optout, optin, optout)));
    const VendorsOn before = vendorsOn();
    // Taken after initialize, so requests made during set-up do not count against the update.
    const auto requestsBefore = transport->requests().size();
    stack.service->updateOptin(OptinsMapping::map(optins(optin, optout, optin, optin)));
    EXPECT_EQ(vendorsOn(), before);
    EXPECT_EQ(transport->requests().size(), requestsBefore);
}

// Without initialize there are no vendor services to pass the consent on to. The analytics client
// still follows it, while attribution stays unstarted and the tracker keeps its opted-out state
// despite an optin for everything.
TEST_F(TrackingServiceTest, UpdateBeforeInitialize_OnlyReachesAnalytics) {
    stack.service->updateOptin(OptinsMapping::map(PrivacyOptins::all(OptinState::optin)));
    EXPECT_EQ(stack.service->adjust(), nullptr);
    EXPECT_EQ(stack.service->atInternet(), nullptr);
    EXPECT_EQ(stack.service->batch(), nullptr);
    EXPECT_TRUE(stack.analytics->isCollectionEnabled());
    EXPECT_FALSE(stack.attribution->isStarted());
    EXPECT_TRUE(stack.tracker->isOptedOut());
}

// Shows an order inside initialize: attribution is set up first, while the tracker still has its
// earlier state, and the refusal reaches web analytics afterwards. Applied the other way round,
// the opt-out would come first and the hit could not leave.
TEST_F(TrackingServiceTest, InvalidAttribution_AdjustHitGoesBeforeWebAnalyticsIsSetUp) {
    // The stack's factory holds this same configuration object, so it must be emptied before
    // initialize for the Adjust service to meet an invalid environment.
    stack.adjustConfiguration->environment.clear();
    // Web analytics was left on (an earlier consent): the hit leaves, then the new state applies.
    stack.tracker->setOptOut(false);
    stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::optout)));
    const auto urls = transport->urls();
    // An assertion that stops the test, because the next check indexes urls[0].
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("&p=sdk::adjust&s2=14&x1=1103"), std::string::npos);
    EXPECT_TRUE(stack.tracker->isOptedOut());
    EXPECT_FALSE(stack.attribution->isStarted());
}

// The counterpart of the previous test. The tracker begins opted out, so the hit about the invalid
// attribution is dropped even though consent is given, and web analytics is switched on only after
// that moment.
TEST_F(TrackingServiceTest, InvalidAttribution_NoHitWhileWebAnalyticsIsOptedOut) {
    stack.adjustConfiguration->environment.clear();
    stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::optin)));
    EXPECT_TRUE(transport->urls().empty());
    EXPECT_FALSE(stack.tracker->isOptedOut());
}

// Checks that the service hands out its vendors after initialize, then follows a notification
// through push into web analytics to show the two are connected.
TEST_F(TrackingServiceTest, Initialize_HandsOutTheVendorsAndRegistersTheConnector) {
    stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::optin)));
    EXPECT_NE(stack.service->adjust(), nullptr);
    EXPECT_EQ(stack.service->atInternet(), stack.service->atInternetService());
    EXPECT_NE(stack.service->batchTrackingDataSource(), nullptr);
    // Two calls must give the same instance; together with the count below, this shows that asking
    // for the service again does not configure analytics a second time.
    EXPECT_EQ(stack.service->firebaseAnalyticsService(), stack.service->firebaseAnalyticsService());
    EXPECT_EQ(stack.analytics->configureCount(), 1);

    // An opened notification reaches web analytics and its campaign the next screen.
    stack.push->dispatchEvent(0, platform::PushEventPayload{std::string("quorvasport://home?xtor=PUSH-9"), std::nullopt});
    EXPECT_EQ(stack.service->atInternetService()->campaignId(), "PUSH-9");
    stack.service->analyticsDataSource()->sendScreen(AnalyticsScreenDataModel(1, {"homepage"}, "accueil"));
    const auto hits = stack.tracker->sentHits();
    // One hit comes from opening the notification and one from the screen. Their order matters
    // below: the campaign taken from xtor in the link travels with the second.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].parameter("p"), "OpenedBatchPushNotification");
    EXPECT_EQ(hits[1].parameter("xto"), "PUSH-9");
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// A valid identifier is normalized to upper case; a missing or malformed one becomes the all-zero
// UUID and is not passed through. The "not a uuid" row also has 36 characters, with its hyphens
// misplaced, so a length check alone would accept it. The "too long" row holds only hexadecimal
// digits, so a character check alone would not do either.
TEST(TrackingServiceIdentifiers, AdvertisingIdentifierIsUpperCaseUuidText_ZerosWithoutOne) {
    const struct {
        const char* name;
        std::optional<std::string> given;
        std::string expected;
    } cases[] = {
        {"upper case", "6D92078A-8246-4BA4-AE5B-76104861E7DC", "6D92078A-8246-4BA4-AE5B-76104861E7DC"},
        {"lower case", "6d92078a-8246-4ba4-ae5b-76104861e7dc", "6D92078A-8246-4BA4-AE5B-76104861E7DC"},
        {"none", std::nullopt, "00000000-0000-0000-0000-000000000000"},
        {"not a uuid", "6D92078A8246-4BA4-AE5B-76104861E7DC-", "00000000-0000-0000-0000-000000000000"},
        {"too long", std::string(4096, 'A'), "00000000-0000-0000-0000-000000000000"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The empty factory is enough because initialize is not called, so no vendor has to be
        // built.
        const auto service = std::make_shared<TrackingService>(TrackingVendorFactory{}, test::kVendorId, row.given);
        // Read through the const protocol reference, the view that callers of the interface have.
        const TrackingServiceProtocol& tracking = *service;
        EXPECT_EQ(tracking.advertisingIdentifier(), row.expected);
        EXPECT_EQ(tracking.identifierForVendor(), std::optional<std::string>(test::kVendorId));
    }
}

}  // namespace
}  // namespace quorva
