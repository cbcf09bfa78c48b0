// The set-up on push consent: once, with the default types and the events of pending bets.
#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsInitializerUseCase.h"
#include "tests/Support/Fakes/FakeLiveNotificationsRepository.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include "platform/sdk/CrashReporter.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Tags = std::set<std::string>;

// The repository is a fake that records writes, while the bet slips come from a real store filled
// in SetUp. Each test calls setup with a consent state and reads what the fake received.
class LiveNotificationsInitializerUseCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reporter is shared by the whole process, so errors left by an earlier test would
        // spoil the count checked below.
        platform::CrashReporter::shared().reset();
        // Only "start" and "end" are on by default; "half" is there to be left out. The negative
        // sport id checks that its sign is kept in the tag.
        repository->defaults = std::vector<LiveNotificationsSportDataModel>{
            {1, "Foot", {{"start", "S", "i", true}, {"half", "H", "i", false}}}, {-3, "Neg", {{"end", "E", "i", true}}}};
        // Across both slips, the pending events are 10, 12 and 10 again, while 11 is settled by a
        // won bet.
        ASSERT_TRUE(slips->save(oddsSlipModel("s1", {oddsBet("b1", 10), oddsBet("b2", 11, OutcomeResult::won)})).isSuccess());
        ASSERT_TRUE(slips->save(oddsSlipModel("s2", {oddsBet("b3", 12), oddsBet("b4", 10)})).isSuccess());
    }

    RealmTestEnvironment environment;
    std::shared_ptr<ValidatedBetSlipRealmDataSource> slips =
        std::make_shared<ValidatedBetSlipRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>());
    std::shared_ptr<FakeLiveNotificationsRepository> repository = std::make_shared<FakeLiveNotificationsRepository>();
    LiveNotificationsInitializerUseCase useCase{
        repository, std::make_shared<ValidatedBetSlipRepository>(slips, &TombraSportsValidatedBetSlipDomainMapping::mapToData)};
};

TEST_F(LiveNotificationsInitializerUseCaseTest, Optin_SetsUpOnce) {
    useCase.setup(OptinState::optin);
    EXPECT_EQ(repository->isOptinLivescore, true);
    EXPECT_EQ(repository->tags("optin_sports"), (Tags{"start_1", "end_-3"}));
    // Event 10 is pending in both slips but gives a single tag, and the won bet on 11 gives none.
    EXPECT_EQ(repository->tags("optin_events"), (Tags{"10", "12"}));
    EXPECT_TRUE(repository->configured);

    // The player's later choices stay: a second call writes nothing.
    repository->collections.clear();
    repository->writtenOptins.clear();
    useCase.setup(OptinState::optin);
    EXPECT_TRUE(repository->writtenOptins.empty());
    EXPECT_TRUE(repository->collections.empty());
}

// The switch is written first, and the tags and the configured flag follow only if that write is
// accepted. A refusal therefore leaves nothing half done, and the next call starts over.
TEST_F(LiveNotificationsInitializerUseCaseTest, RefusedWrite_LogsAndTriesAgainNextTime) {
    repository->refuseWrites = BatchServiceError{BatchServiceError::Kind::refused, "boom"};
    useCase.setup(OptinState::optin);
    EXPECT_FALSE(repository->configured);
    // No tag edit was even tried after the refused switch.
    EXPECT_EQ(repository->tagEdits, 0);
    // Guards the access to the first error below and proves that one refusal is reported once.
    ASSERT_EQ(platform::CrashReporter::shared().recordedErrors().size(), 1u);
    EXPECT_EQ(platform::CrashReporter::shared().recordedErrors()[0].domain, "Znt.NotificationsLive.Batch.isOptinLivescore");

    // Nothing but the refusal is lifted: the flag was never set, so the same consent runs the
    // whole set-up again.
    repository->refuseWrites.reset();
    useCase.setup(OptinState::optin);
    EXPECT_TRUE(repository->configured);
}

// Losing consent clears the configured flag, and that is what allows the next consent to run the
// set-up again.
TEST_F(LiveNotificationsInitializerUseCaseTest, WithoutConsent_OnlyTheFlagGoes_AndTheNextConsentSetsUpAgain) {
    for (const auto state : {OptinState::unknown, OptinState::optout}) {
        // Sets up again on each pass, because the previous pass cleared the flag. Otherwise the
        // check below would hold even if this state did nothing.
        useCase.setup(OptinState::optin);
        // Emptied before the state changes, so any tag written without consent would be seen.
        repository->collections.clear();
        useCase.setup(state);
        EXPECT_FALSE(repository->configured);
        EXPECT_TRUE(repository->collections.empty()) << "the profile is not touched";
    }
    // A tag from elsewhere, which the new set-up must add to and not replace.
    repository->collections["optin_sports"] = {"other_5"};
    useCase.setup(OptinState::optin);
    EXPECT_EQ(repository->tags("optin_sports"), (Tags{"other_5", "start_1", "end_-3"}));
}

}  // namespace
}  // namespace quorva::test
