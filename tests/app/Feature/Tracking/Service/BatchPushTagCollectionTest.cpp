// The live-score events use case writes its tags through the push service.
#include "app/Feature/Tracking/Service/BatchPushTagCollection.h"

#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCase.h"
#include "app/Feature/Tracking/Service/BatchService.h"
#include "tests/Support/TemporaryDirectory.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class BatchPushTagCollectionTest : public ::testing::Test {
protected:
    void SetUp() override { batch->initialize(OptinState::optin); }

    // Stores the slip before the use case sees it, because removal is later asked for by slip
    // identifier alone. A failed ASSERT returns from this helper, so the use case is then not
    // called for a slip that was not saved.
    void saveAndAdd(const OddsBettingValidatedBetSlipDomainModel& slip) {
        ASSERT_TRUE(slips->save(slip).isSuccess());
        useCase.addOptinEvents(slip);
    }

    // Members are built in this order and destroyed in reverse: the directory and queue must exist
    // before the client that takes them, and the slip source before the use case that shares it.
    RealmTestEnvironment environment;
    quorva::test::TemporaryDirectory directory;
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::PushClient> client =
        std::make_shared<platform::PushClient>(directory.path() / "push.json", queue);
    std::shared_ptr<BatchService> batch = std::make_shared<BatchService>(
        client, std::make_shared<BatchConfiguration>(BatchConfiguration{"KEY", "NO", "NO"}), queue);
    std::shared_ptr<ValidatedBetSlipRealmDataSource> slips =
        std::make_shared<ValidatedBetSlipRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>());
    LiveNotificationsEventsUseCase useCase{
        std::make_shared<BatchPushTagCollection>(batch),
        std::make_shared<ValidatedBetSlipRepository>(slips, &TombraSportsValidatedBetSlipDomainMapping::mapToData)};
};

TEST_F(BatchPushTagCollectionTest, EventsOfAStoredSlip_ReachThePushProfileAndLeaveWithIt) {
    saveAndAdd(oddsSlipModel("mine", {oddsBet("m1", 10), oddsBet("m2", 11)}));
    // The second argument of each oddsBet comes out as a text tag, so 10 and 11 become "10" and
    // "11" in one collection.
    EXPECT_EQ(client->tagCollections().at("optin_events"), (std::set<std::string>{"10", "11"}));
    useCase.removeOptinEvents({"mine"});
    // Removing the last tag takes the collection's key away as well; an empty set left under
    // "optin_events" would fail here.
    EXPECT_FALSE(client->tagCollections().contains("optin_events"));
}

TEST_F(BatchPushTagCollectionTest, WithoutPushAdaptation_TheProfileIsNotWritten) {
    // SetUp has already opted in, so this is a withdrawal at run time rather than a start without
    // consent. The slip is still stored, but its event 10 must not become a tag.
    batch->updateOptin(OptinState::optout);
    saveAndAdd(oddsSlipModel("mine", {oddsBet("m1", 10)}));
    EXPECT_TRUE(client->tagCollections().empty());
}

}  // namespace
}  // namespace quorva::test
