// The push vendor: consent before any profile write, the stake total, tag edits, event data.
#include "app/Feature/Tracking/Service/BatchService.h"

#include "app/Feature/Tracking/Service/BatchEventDataMapping.h"
#include "tests/Support/PumpedQueue.h"
#include "tests/Support/TemporaryDirectory.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/concurrency/SerialQueue.h"
#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

#include <future>

namespace quorva {
namespace {

// Reads the total from the client's attributes rather than from the service, so the tests see what
// was really saved. The value -1 stands for a missing attribute and cannot be mistaken for a total
// the tests expect. A value stored with another type makes std::get throw.
double storedTotal(const platform::PushClient& client) {
    const auto attributes = client.attributes();
    const auto found = attributes.find(BatchService::kTotalStakeKey);
    if (found == attributes.end()) return -1;
    return std::get<double>(found->second);
}

class BatchServiceTest : public ::testing::Test {
protected:
    // The crash reporter is shared by the whole process, so breadcrumbs of an earlier test would
    // otherwise still be there. The member initialisers, makeService included, have already run at
    // this point.
    void SetUp() override { platform::CrashReporter::shared().reset(); }

    // A client whose fetches answer on their own thread, and a service whose increments run
    // on the test's queue.
    std::shared_ptr<BatchService> makeService(std::chrono::milliseconds fetchTimeout = BatchService::kDefaultFetchTimeout) {
        // Replaces the fixture's client too, so after a second makeService the assertions look at
        // the client of the newest service. Both clients use the same push.json, which is how a
        // value written by one can be found by the next.
        client = std::make_shared<platform::PushClient>(directory.path() / "push.json", clientQueue,
                                                        [] { return std::string("INSTALL-1"); });
        return std::make_shared<BatchService>(client, configuration, incrementQueue, fetchTimeout);
    }

    // Writes the total through a separate client over the same file. The fixture has already built
    // a client by then, so the tests call makeService afterwards to get one made when the file
    // holds the total.
    void seedStoredTotal(double total) {
        auto seeding = std::make_shared<platform::PushClient>(directory.path() / "push.json", clientQueue);
        seeding->start("key");
        auto editor = seeding->editor();
        editor.setNumberAttribute(BatchService::kTotalStakeKey, total);
        editor.save();
    }

    // Runs the increment to its end on the test's own thread, so callers can assert straight after
    // it. The service may block that thread while it waits for a fetch; this works because the
    // answer arrives on the thread of clientQueue.
    void increment(double amount) {
        incrementQueue->async([this, amount] { service->incrementTotalStake(amount); });
        incrementQueue->runUntilIdle();
    }

    quorva::test::TemporaryDirectory directory;
    std::shared_ptr<platform::SerialQueue> clientQueue = std::make_shared<platform::SerialQueue>("push.callbacks");
    std::shared_ptr<platform::ManualQueue> incrementQueue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<BatchConfiguration> configuration =
        std::make_shared<BatchConfiguration>(BatchConfiguration{"API-KEY", "YES", "NO"});
    std::shared_ptr<platform::PushClient> client;
    // Must stay the last member: makeService uses the directory, both queues and the
    // configuration, and assigns client. Were client declared after it, its own initialisation
    // would come later and drop the pointer just assigned.
    std::shared_ptr<BatchService> service = makeService();
};

TEST_F(BatchServiceTest, Initialize_SetsTheClientUpButStartsItOnlyWithPushAdaptation) {
    EXPECT_TRUE(service->initialize(OptinState::unknown));
    // The settings are applied even though consent is unknown: with "YES" and "NO" in the
    // configuration, internal logs end up on and the advertising identifier off. Starting the
    // client is the one step that waits for consent.
    EXPECT_FALSE(client->isAutomaticIntegrationEnabled());
    EXPECT_TRUE(client->isInternalLogsEnabled());
    EXPECT_FALSE(client->canUseAdvertisingIdentifier());
    EXPECT_FALSE(client->isStarted());

    service = makeService();
    service->initialize(OptinState::optin);
    EXPECT_TRUE(client->isStarted());
    EXPECT_EQ(client->apiKey(), "API-KEY");
}

TEST_F(BatchServiceTest, WithoutPushAdaptation_NoProfileWriteUntilAccepted) {
    service->initialize(OptinState::unknown);
    service->addTags({"10"}, "optin_events");
    std::optional<BatchServiceError> error;
    service->setBooleanAttribute(true, "is_optin_livescore", [&](std::optional<BatchServiceError> e) { error = e; });
    increment(5);
    // Three writes were tried: a tag, a boolean and a stake of 5. None may open and save an
    // editor, and the boolean one also tells its caller why, through the notAllowed error.
    EXPECT_EQ(client->savedEditorCount(), 0);
    EXPECT_TRUE(client->attributes().empty());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, BatchServiceError::Kind::notAllowed);

    service->updateOptin(OptinState::optin);
    // The acceptance starts the client by itself; no second initialize is needed before tags can
    // be written.
    EXPECT_TRUE(client->isStarted());
    service->addTags({"10"}, "optin_events");
    EXPECT_EQ(client->tagCollections().at("optin_events"), std::set<std::string>{"10"});
}

TEST_F(BatchServiceTest, UpdateOptin_UnknownChangesNothingOptoutWipes) {
    service->initialize(OptinState::optin);
    service->addTags({"1_2"}, "optin_sports");
    service->updateOptin(OptinState::unknown);
    EXPECT_EQ(client->wipeCount(), 0);
    // Still 1, from initialize: an unknown answer neither restarts the client nor wipes the
    // profile, so the tag written under the earlier consent stays.
    EXPECT_EQ(client->startCount(), 1);
    EXPECT_FALSE(client->tagCollections().empty());
    service->updateOptin(OptinState::optout);
    EXPECT_TRUE(client->isOptedOut());
    EXPECT_EQ(client->wipeCount(), 1);
    EXPECT_TRUE(client->tagCollections().empty());
    // Tried again after the wipe, since a refusal must also block later writes and not just clear
    // what was there.
    service->addTags({"1_2"}, "optin_sports");
    EXPECT_TRUE(client->tagCollections().empty());
}

TEST_F(BatchServiceTest, Tags_EmptySetOpensNoEditorOthersOneSave) {
    service->initialize(OptinState::optin);
    service->addTags({}, "optin_events");
    service->removeTags({}, "optin_events");
    EXPECT_EQ(client->savedEditorCount(), 0);
    service->addTags({"10", "11", "12"}, "optin_events");
    service->removeTags({"11", "99"}, "optin_events");
    // One save for the three added tags and one for the removal, none for the two empty sets.
    // Removing "99", which was never added, does no harm: {10, 11, 12} less {11, 99} leaves {10,
    // 12}.
    EXPECT_EQ(client->savedEditorCount(), 2);
    EXPECT_EQ(client->tagCollections().at("optin_events"), (std::set<std::string>{"10", "12"}));
}

TEST_F(BatchServiceTest, BooleanAttribute_RefusedKeyIsReportedAndNotSaved) {
    service->initialize(OptinState::optin);
    // A list rather than a single value, so that a completion called twice, or not at all, shows
    // up in the size. The answers are checked at once, which requires both completions to run
    // before setBooleanAttribute returns.
    std::vector<std::optional<BatchServiceError>> answers;
    service->setBooleanAttribute(true, "is_optin_forum", [&](auto e) { answers.push_back(e); });
    service->setBooleanAttribute(true, "not a key!", [&](auto e) { answers.push_back(e); });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::nullopt);
    ASSERT_TRUE(answers[1].has_value());
    EXPECT_EQ(answers[1]->kind, BatchServiceError::Kind::refused);
    // One save for two calls: the refused key must not lead to a save, and the accepted one is
    // kept.
    EXPECT_EQ(client->savedEditorCount(), 1);
    EXPECT_EQ(std::get<bool>(client->attributes().at("is_optin_forum")), true);
}

TEST_F(BatchServiceTest, TotalStake_FirstReadsTheStoredTotalThenAddsWithoutFetching) {
    seedStoredTotal(12.5);
    service = makeService();
    service->initialize(OptinState::optin);
    increment(5);
    // The first increment fetches 12.5 and writes 12.5 + 5 = 17.5. From then on the service keeps
    // the total itself, so the next stake gives 17.5 + 2 = 19.5 without another read.
    EXPECT_EQ(storedTotal(*client), 17.5);
    client->setOnline(false);  // a second fetch would fail: there must be none
    increment(2);
    EXPECT_EQ(storedTotal(*client), 19.5);
    EXPECT_EQ(service->totalStake(), 19.5);
}

TEST_F(BatchServiceTest, TotalStake_WithoutStoredAttributeStartsFromTheStake) {
    service->initialize(OptinState::optin);
    increment(3.5);
    // A fetch that succeeds but finds no total counts as zero, so 0 + 3.5 is written. This differs
    // from a failed fetch, after which nothing may be written.
    EXPECT_EQ(storedTotal(*client), 3.5);
}

TEST_F(BatchServiceTest, TotalStake_FailedReadWritesNothingAndTheStakeIsAddedOnRetry) {
    seedStoredTotal(12.5);
    service = makeService();
    service->initialize(OptinState::optin);
    client->setOnline(false);
    increment(5);
    EXPECT_EQ(storedTotal(*client), 12.5);  // not replaced by the single stake
    // No total is known yet, so the service reports none instead of 5, and the stake is held back
    // for the next attempt.
    EXPECT_EQ(service->totalStake(), std::nullopt);
    client->setOnline(true);
    increment(2);
    // The retry reads 12.5 and adds both the waiting stake and the new one: 12.5 + 5 + 2 = 19.5. A
    // result of 14.5 would mean that the first stake was lost.
    EXPECT_EQ(storedTotal(*client), 19.5);
}

TEST_F(BatchServiceTest, TotalStake_ReadThatNeverAnswersTimesOutAndWritesNothing) {
    seedStoredTotal(12.5);
    // Fetch answers go to a queue nobody runs: the wait must give up on its own.
    auto silentQueue = std::make_shared<platform::ManualQueue>();
    client = std::make_shared<platform::PushClient>(directory.path() / "push.json", silentQueue);
    // The short limit replaces the default so that the test waits about 20 ms. The increment
    // blocks the test's thread, which is also the one that would run silentQueue, so the answer
    // cannot arrive during the wait.
    service = std::make_shared<BatchService>(client, configuration, incrementQueue, std::chrono::milliseconds(20));
    service->initialize(OptinState::optin);
    increment(5);
    EXPECT_EQ(storedTotal(*client), 12.5);
    EXPECT_EQ(service->totalStake(), std::nullopt);
    // A late answer of the abandoned fetch changes nothing.
    silentQueue->runUntilIdle();
    EXPECT_EQ(storedTotal(*client), 12.5);
    EXPECT_EQ(service->totalStake(), std::nullopt);
}

TEST_F(BatchServiceTest, FetchAttributeAndTags_PassOnOneKeyOrNothing) {
    service->initialize(OptinState::optin);
    service->setBooleanAttribute(true, "is_optin_livescore", nullptr);
    service->addTags({"1_5"}, "optin_sports");
    // The answers come on the client's queue thread, so promises carry them back and get() blocks
    // until each has arrived. The callbacks capture these locals by reference, and waiting for all
    // three keeps the locals alive long enough.
    std::promise<std::optional<platform::PushValue>> attribute;
    std::promise<std::optional<platform::PushValue>> missing;
    std::promise<std::optional<std::set<std::string>>> tags;
    service->fetchAttribute("is_optin_livescore", [&](auto v) { attribute.set_value(v); });
    service->fetchAttribute("is_optin_forum", [&](auto v) { missing.set_value(v); });
    service->fetchTagCollection("optin_sports", [&](auto v) { tags.set_value(v); });
    EXPECT_EQ(attribute.get_future().get(), platform::PushValue(true));
    // A key that was never written is answered with nothing; the callback must still be called, or
    // get() would wait for ever.
    EXPECT_EQ(missing.get_future().get(), std::nullopt);
    EXPECT_EQ(tags.get_future().get(), (std::set<std::string>{"1_5"}));
}

TEST(BatchEventDataMapping, MapTo_KeepsSupportedKindsAndWarnsOncePerOther) {
    platform::CrashReporter::shared().reset();
    BatchEventDataMapping mapping;
    // No data in means no data out, rather than an empty map.
    EXPECT_EQ(mapping.mapTo(std::nullopt), std::nullopt);
    const platform::Date date = std::chrono::system_clock::from_time_t(1700000000);
    const auto data = mapping.mapTo(std::map<std::string, BatchEventSourceValue>{
        {"montant", 12.5},
        {"count", std::int64_t{3}},
        {"when", date},
        {"label", std::string("simple")},
        {"flag", true},
        {"list", std::vector<std::string>{"a", "b"}},
    });
    ASSERT_TRUE(data.has_value());
    // Five of the six entries survive. The list has no supported kind and is left out without
    // spoiling the rest.
    EXPECT_EQ(data->size(), 5u);
    EXPECT_FALSE(data->contains("list"));
    EXPECT_EQ(data->at("montant"), platform::PushValue(12.5));
    EXPECT_EQ(data->at("count"), platform::PushValue(std::int64_t{3}));
    EXPECT_EQ(data->at("when"), platform::PushValue(date));
    const auto crumbs = platform::CrashReporter::shared().breadcrumbs();
    // Both fragments must be in the same breadcrumb, and the count must be exactly one, so a
    // missing warning and a repeated one both fail.
    const auto warnings = std::count_if(crumbs.begin(), crumbs.end(), [](const std::string& line) {
        return line.find("Unable to map parameter: ") != std::string::npos && line.find(", for key: list") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// The service is not initialized here, so the callbacks are passed on without waiting for consent
// or a started client. The two notifications differ in payload and in the flag, which would reveal
// a swapped or constant value.
TEST_F(BatchServiceTest, NotificationCallbacks_ReachTheClientAsGiven) {
    const platform::PushNotification offer{"n-1", {{"deeplink", "quorva://match/42"}}};
    const platform::PushNotification reminder{"n-2", {}};
    service->willPresentNotification(offer, true);
    service->willPresentNotification(reminder, false);
    service->didReceiveNotificationResponse(offer);
    EXPECT_EQ(client->presentedNotifications(),
              (std::vector<std::pair<platform::PushNotification, bool>>{{offer, true}, {reminder, false}}));
    EXPECT_EQ(client->notificationResponses(), std::vector<platform::PushNotification>{offer});
}

TEST_F(BatchServiceTest, BuiltWithoutAQueue_IncrementsOnItsOwnSerialQueue) {
    const BatchService own(client, configuration);
    // The cast gives null for any other kind of queue. A serial queue runs one increment at a
    // time, so two of them cannot read the same total and overwrite each other.
    const auto serial = std::dynamic_pointer_cast<platform::SerialQueue>(own.queue());
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(serial->label(), "batch.increment");
    EXPECT_EQ(service->queue(), incrementQueue);
}

}  // namespace
}  // namespace quorva
