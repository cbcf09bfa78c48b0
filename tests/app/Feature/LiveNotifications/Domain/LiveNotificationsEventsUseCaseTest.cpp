/*
 * Checks which event ids end up in the "optin_events" tags as bet slips are added and removed.
 * Slips are saved to a Realm test store and read back through the repository, while a fake
 * collection records the tag edits. The use case weighs the events of the slip at hand against
 * those of the other stored slips, so the store must hold the right slips at each call: a slip is
 * saved before its events are added and deleted only after they are removed. The single-event
 * calls take an event id directly and edit or match one tag.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "app/Data/Source/Store/OddsBettingValidatedBetResultRealmModel.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCase.h"
#include "tests/Support/Fakes/FakePushTagCollection.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Tags = std::set<std::string>;

// The store and the repository are real and only the tags are faked, so pending bets are judged on
// what was actually stored.
class LiveNotificationsEventsUseCaseTest : public ::testing::Test {
protected:
    // The slip is already stored when its events are added, so the use case must not count it as
    // another slip that follows them. If it did, nothing would ever be added.
    void saveAndAdd(const OddsBettingValidatedBetSlipDomainModel& slip) {
        ASSERT_TRUE(m_slips->save(slip).isSuccess());
        m_useCase.addOptinEvents(slip);
    }
    void removeAndDelete(const std::vector<std::string>& ids) {
        // Must come before the delete: the call gets only slip ids and has to find their events in
        // the stored slips.
        m_useCase.removeOptinEvents(ids);
        ASSERT_TRUE(RealmDB::write([&](auto& realm) { m_slips->deleteOddsBettingValidatedBetSlips(ids, realm); }).isSuccess());
    }
    Tags tags() { return m_tags->collections["optin_events"]; }

    // Declared first so that the store is ready before the data sources are built and outlives
    // them.
    RealmTestEnvironment m_environment;
    std::shared_ptr<FakePushTagCollection> m_tags = std::make_shared<FakePushTagCollection>();
    std::shared_ptr<ValidatedBetSlipRealmDataSource> m_slips =
        std::make_shared<ValidatedBetSlipRealmDataSource>(std::make_shared<DeleteRealmBetChildrenHelper>());
    std::shared_ptr<ValidatedBetSlipRepository> m_repository =
        std::make_shared<ValidatedBetSlipRepository>(m_slips, &TombraSportsValidatedBetSlipDomainMapping::mapToData);
    // Built without the optional third argument, the reader of the stored tags. The bell test
    // relies on this.
    LiveNotificationsEventsUseCase m_useCase{m_tags, m_repository};
};

TEST_F(LiveNotificationsEventsUseCaseTest, Add_OnlyEventsNoOtherSlipFollows) {
    saveAndAdd(oddsSlipModel("other", {oddsBet("o1", 11)}));
    // Drops the tag written for "other", so what is read below was added by "mine" alone.
    m_tags->collections.clear();
    // Event 10 is new and gets added. Event 11 is already followed through "other", and the bet on
    // 13 is won and so settled; both are left out.
    saveAndAdd(oddsSlipModel("mine", {oddsBet("m1", 10), oddsBet("m2", 11), oddsBet("m3", 13, OutcomeResult::won)}));
    EXPECT_EQ(tags(), (Tags{"10"}));
}

TEST_F(LiveNotificationsEventsUseCaseTest, Remove_KeepsEventsOtherSlipsStillFollow) {
    saveAndAdd(oddsSlipModel("other", {oddsBet("o1", 11)}));
    saveAndAdd(oddsSlipModel("mine", {oddsBet("m1", 10), oddsBet("m2", 11)}));
    EXPECT_EQ(tags(), (Tags{"10", "11"}));
    removeAndDelete({"mine"});
    // Event 11 stays because the bet in "other" is still pending; only 10 loses its last follower.
    EXPECT_EQ(m_tags->removed, (Tags{"10"}));
    EXPECT_EQ(tags(), (Tags{"11"}));
}

// Both slips hold event 12 and leave together, so neither may keep it alive for the other. Event
// 14 belongs to a canceled bet, was never added and must not be removed either. An id with no
// stored slip is passed over.
TEST_F(LiveNotificationsEventsUseCaseTest, Remove_SharedEventOfDeletedSlipsGoesOnceAndSettledBetsNever) {
    saveAndAdd(oddsSlipModel("a", {oddsBet("a1", 12), oddsBet("a2", 14, OutcomeResult::canceled)}));
    saveAndAdd(oddsSlipModel("b", {oddsBet("b1", 12)}));
    removeAndDelete({"a", "b", "missing"});
    EXPECT_EQ(m_tags->removed, (Tags{"12"}));
    EXPECT_TRUE(tags().empty());

    m_tags->removed.clear();
    m_useCase.removeOptinEvents({"nothing"});
    EXPECT_TRUE(m_tags->removed.empty());
}

// A pending bet is one whose stored result is absent, or holds no outcome: both read as no result.
TEST_F(LiveNotificationsEventsUseCaseTest, PendingBets_BothStoredShapes) {
    // Bet "blank" is saved as won so that a result row exists for it. The write below then turns
    // that row into one without an outcome.
    ASSERT_TRUE(m_slips->save(oddsSlipModel("shapes", {oddsBet("absent", 20), oddsBet("blank", 21, OutcomeResult::won),
                                                       oddsBet("settled", 22, OutcomeResult::lost)}))
                    .isSuccess());
    // An older record: the result row kept, its outcome never written.
    OddsBettingValidatedBetResultRealmModel blank;
    // Matches the id of the result row saved for bet "blank", so the add replaces that row instead
    // of creating an unrelated one.
    blank.id = "blank-result";
    blank.privateOutcomeResult = -1;
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) { realm.add(blank); }).isSuccess());

    const auto stored = m_slips->getOddsBettingValidatedBetSlips();
    ASSERT_EQ(stored.size(), 1u);
    // Event 20 has no result row and 21 has a row without an outcome, so both count as pending; 22
    // is lost and drops out.
    EXPECT_EQ(LiveNotificationsEventsUseCase::eventSet(stored), (Tags{"20", "21"}));
    // Passes the slip as read back, not the sample it was saved from, in which the bet on 21 is
    // still won.
    m_useCase.addOptinEvents(stored.front());
    EXPECT_EQ(tags(), (Tags{"20", "21"}));
    removeAndDelete({"shapes"});
    EXPECT_TRUE(tags().empty());
}

// The match screens' bell: one event at a time, matched by its exact decimal text.
TEST_F(LiveNotificationsEventsUseCaseTest, OneEvent_FollowedMatchesTheExactTag) {
    struct Case {
        const char* name;
        std::optional<Tags> stored;
        bool expected;
    };
    const Case cases[] = {
        {"no collection", std::nullopt, false},
        {"empty collection", Tags{}, false},
        {"followed", Tags{"7", "123"}, true},
        {"a leading zero is another tag", Tags{"0123"}, false},
        {"a longer id is another tag", Tags{"1234", "12"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reader given here completes at once with the row's tags, so the answer is there when
        // the call returns.
        LiveNotificationsEventsUseCase useCase{m_tags, m_repository, [&](auto completion) { completion(c.stored); }};
        // Starts empty so that a callback that never runs fails the test instead of passing as
        // "not followed".
        std::optional<bool> answer;
        useCase.isEventOptIn(123, [&](bool followed) { answer = followed; });
        EXPECT_EQ(answer, std::optional<bool>(c.expected));
    }
    std::optional<bool> unread;
    m_useCase.isEventOptIn(123, [&](bool followed) { unread = followed; });
    EXPECT_EQ(unread, std::optional<bool>(false)) << "without a way to read the profile, nothing is followed";
}

TEST_F(LiveNotificationsEventsUseCaseTest, OneEvent_AddedAndRemovedAsOneTag) {
    // A tag that was there before; the edits below must leave it alone.
    m_tags->collections["optin_events"] = {"5"};
    m_useCase.addOptinEvent(-3);
    m_useCase.addOptinEvent(4242);
    EXPECT_EQ(tags(), (Tags{"-3", "4242", "5"}));
    m_useCase.removeOptinEvent(4242);
    EXPECT_EQ(tags(), (Tags{"-3", "5"}));
    EXPECT_EQ(m_tags->removed, (Tags{"4242"}));
    // Two adds and one removal, none of them merged or split.
    EXPECT_EQ(m_tags->edits, 3) << "one profile edit per call";
}

}  // namespace
}  // namespace quorva::test
