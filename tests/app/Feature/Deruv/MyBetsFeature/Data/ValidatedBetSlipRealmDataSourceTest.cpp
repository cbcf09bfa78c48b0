/*
 * Exercises saving, reading, deleting and observing validated slips against a test store. Saves go
 * through the data source, which opens its own write, while deletions take a write transaction
 * supplied by the caller. Many checks therefore count the stored objects directly, because a
 * leftover bet or result would not show up in the slips read back. Notifications arrive through
 * the environment's queue, so the observing tests run it until idle after each change before they
 * look at what was received.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Gives each test a fresh environment and data source; GoogleTest builds a new fixture object per
// test, so nothing in these members carries over.
class ValidatedBetSlipRealmDataSourceTest : public ::testing::Test {
protected:
    template <class T>
    std::size_t stored() {
        // Counts every object of the type, whether or not a slip still refers to it, which is how
        // orphans are found.
        return RealmDB::realm()->count<T>().value();
    }

    RealmTestEnvironment m_environment{[this](platform::ObjectStoreConfiguration& c) { c.maxPageCount = m_pageLimit; }};
    std::optional<std::int64_t> m_pageLimit;
    ValidatedBetSlipRealmDataSource m_dataSource{std::make_shared<DeleteRealmBetChildrenHelper>()};
};

TEST_F(ValidatedBetSlipRealmDataSourceTest, Save_TrueOnlyTheFirstTimeAndUpdatesInPlace) {
    auto slip = oddsSlipModel("S1", {oddsBet("b1", 10)});
    EXPECT_EQ(m_dataSource.save(slip).value(), true);
    // The result comes without an id, as in an update from outside the store; saving has to supply
    // one.
    slip.betList[0].result = ValidatedBetResultDomainModel{std::nullopt, OutcomeResult::won, at(4000), "2-1"};
    slip.isServiceCartValidated = true;
    EXPECT_EQ(m_dataSource.save(slip).value(), false);

    auto slips = m_dataSource.getOddsBettingValidatedBetSlips();
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_TRUE(slips[0].isServiceCartValidated);
    ASSERT_TRUE(slips[0].betList[0].result);
    EXPECT_EQ(slips[0].betList[0].result->outcomeResult, OutcomeResult::won);
    EXPECT_TRUE(slips[0].betList[0].result->id);  // the store gave it one
    // The bet was matched by its id and updated. A second copy would make this 2.
    EXPECT_EQ(stored<OddsBettingValidatedBetRealmModel>(), 1u);

    // Deleted, then saved again: new once more.
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) {
        // Deletion joins the transaction it is handed, so the caller decides what else is
        // committed with it.
        m_dataSource.deleteOddsBettingValidatedBetSlips({"S1"}, realm);
    }).isSuccess());
    // Whether a slip is new depends on what is stored now, not on whether its id was ever saved.
    EXPECT_EQ(m_dataSource.save(slip).value(), true);
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Save_ResultsReplacedWithoutIdLeaveNoStaleResultBehind) {
    // The results update builds results without id; boosted-odds results always read back without one.
    auto odds = oddsSlipModel("O", {oddsBet("o1", 10, OutcomeResult::lost), oddsBet("o2", 11)});
    auto boosted = BoostedOddsValidatedBetSlipDomainModel{"B", at(1), {boostedBetModel("x1", 812, OutcomeResult::won)}, 12.0, "", false};
    ASSERT_TRUE(m_dataSource.save(odds).isSuccess());
    ASSERT_TRUE(m_dataSource.save(boosted).isSuccess());
    // Every save of a result without id stores it under a fresh one. If the replaced result were
    // not removed, the counts would grow by one each round, from 1 to 4 after three rounds.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        odds.betList[0].result = ValidatedBetResultDomainModel{std::nullopt, OutcomeResult::canceled, at(5000 + round), std::nullopt};
        ASSERT_TRUE(m_dataSource.save(std::vector{odds}).isSuccess());
        // Boosted slips are saved exactly as they were read, which is enough to lose the result's
        // id and trigger the replacement.
        ASSERT_TRUE(m_dataSource.save(m_dataSource.getBoostedOddsValidatedBetSlips()).isSuccess());
        EXPECT_EQ(stored<OddsBettingValidatedBetResultRealmModel>(), 1u);
        EXPECT_EQ(stored<CombiBonusValidatedBetResultRealmModel>(), 1u);
    }
    // The last round runs with round equal to 2, so its date is 5000 + 2. An older date would mean
    // an earlier result was kept.
    EXPECT_EQ(m_dataSource.getOddsBettingValidatedBetSlips()[0].betList[0].result->lastUpdated, at(5002));
    EXPECT_EQ(m_dataSource.getBoostedOddsValidatedBetSlips()[0].betList[0].result->outcomeResult, OutcomeResult::won);
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Save_FailedWriteIsReportedNotNew) {
    // Saved while no page limit applies, so there is something whose survival can be checked after
    // the failure.
    ASSERT_TRUE(m_dataSource.save(oddsSlipModel("kept", {oddsBet("b0", 1)})).isSuccess());
    // The limit reaches the store through the configuration callback, so it takes effect with the
    // reopening that follows.
    m_pageLimit = 12;
    m_environment.reopen();
    auto big = oddsSlipModel("big", {});
    // 200 bets with names of 2000 characters make 400,000 characters, enough to exceed the limit.
    // The ids start at b1 so that b0 of the kept slip is not touched.
    for (int i = 0; i < 200; ++i) {
        auto bet = oddsBet("b" + std::to_string(i + 1), i);
        bet.eventName = std::string(2000, 'x');
        big.betList.push_back(bet);
    }
    auto saved = m_dataSource.save(big);
    ASSERT_TRUE(saved.isFailure());
    EXPECT_TRUE(saved.error().isStorageFull());
    // The failure is returned to the caller and also raises a single storage alert, not one per
    // bet.
    EXPECT_EQ(m_environment.storageFullAlerts, 1);
    // The write is all or nothing: neither the big slip nor a part of it may be readable
    // afterwards.
    auto slips = m_dataSource.getOddsBettingValidatedBetSlips();
    ASSERT_EQ(slips.size(), 1u);
    EXPECT_EQ(slips[0].id, "kept");
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Reads_SkipUnknownTypesAndFindFirstBetOnEvent) {
    ASSERT_TRUE(m_dataSource.save(std::vector{oddsSlipModel("single", {oddsBet("a", 41)}, BetListType::single),
                                              oddsSlipModel("combined", {oddsBet("b", 42)}, BetListType::combined)})
                    .isSuccess());
    // A type this version cannot read, written by some other version.
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) { realm.add(oddsSlip("unknown", {validatedBet("c", 43)}, 3)); })
                    .isSuccess());
    // Saved after the unreadable slip, to show that reading goes on past it. Its bet is on event
    // 42 like bet "b", which sets up the lookup below.
    ASSERT_TRUE(m_dataSource.save(oddsSlipModel("multiple", {oddsBet("d", 42)}, BetListType::multiple)).isSuccess());

    std::vector<std::pair<std::string, BetListType>> read;
    for (const auto& slip : m_dataSource.getOddsBettingValidatedBetSlips()) read.emplace_back(slip.id, slip.type);
    // Slips come back in the order they were saved, with the unreadable one left out.
    EXPECT_EQ(read, (std::vector<std::pair<std::string, BetListType>>{
                        {"single", BetListType::single}, {"combined", BetListType::combined}, {"multiple", BetListType::multiple}}));
    // The unreadable slip is still stored: saving under its id is no new slip.
    EXPECT_EQ(m_dataSource.save(oddsSlipModel("unknown", {})).value(), false);

    // Bets "b" and "d" are both on event 42, and the one from the slip saved first is returned.
    EXPECT_EQ(m_dataSource.getOddsBettingValidatedBets(42)->id, "b");
    EXPECT_FALSE(m_dataSource.getOddsBettingValidatedBets(99));
    // Saving an empty list is a success rather than an error.
    EXPECT_TRUE(m_dataSource.save(std::vector<OddsBettingValidatedBetSlipDomainModel>{}).isSuccess());
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Delete_SlipsWithTheirBetsAndResultsOnly) {
    ASSERT_TRUE(m_dataSource.save(std::vector{oddsSlipModel("S1", {oddsBet("b1", 10), oddsBet("b2", 11, OutcomeResult::lost)}),
                                              oddsSlipModel("S2", {oddsBet("b3", 12, OutcomeResult::won)})})
                    .isSuccess());
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) {
        // An id that is not stored is skipped, and the ids after it are still deleted.
        m_dataSource.deleteOddsBettingValidatedBetSlips({"missing", "S1"}, realm);
    }).isSuccess());
    EXPECT_EQ(stored<OddsBettingValidatedBetSlipRealmModel>(), 1u);
    EXPECT_EQ(stored<OddsBettingValidatedBetRealmModel>(), 1u);
    auto results = RealmDB::realm()->objects<OddsBettingValidatedBetResultRealmModel>().value();
    ASSERT_EQ(results.size(), 1u);
    // S1 had two bets and one result. What remains is S2 with its bet b3 and that bet's result, so
    // the deletion did not reach beyond the named slip.
    EXPECT_EQ(results[0].id, "b3-result");
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, PoolGame_SavedFromDataModelReadsBackEqualAndDeleteKeepsDraftLines) {
    // The draft holds a line with id "shared", and the slip saved below has a line with the same
    // id, so both refer to one stored line.
    TombraSportsDraftRealmModel draft;
    draft.numtirInterne = 7;
    draft.bets = {tombraLine("shared", {"3:1,N"})};
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) { realm.add(draft); }).isSuccess());

    // Covers both kinds of event entry: chosen outcomes for event 3 and a canceled event 7.
    auto own = tombraBet("own", {{3, TombraSportsEventBet::outcomes({"1", "N"})}, {7, TombraSportsEventBet::canceled()}});
    auto slip = tombraSlip("T1", {tombraBet("shared", {{3, TombraSportsEventBet::outcomes({"1", "N"})}}), own});
    slip.resultedDate = at(9000);
    EXPECT_EQ(m_dataSource.save(slip).value(), true);
    EXPECT_EQ(m_dataSource.save(slip).value(), false);
    // Compares the whole slip, including the resulted date and both lines, so the data model must
    // pass through the store unchanged.
    EXPECT_EQ(m_dataSource.getTombraSportsValidatedBetSlips(), std::vector{slip});
    const auto line = RealmDB::realm()->object<TombraSportsBetRealmModel>(std::string("own")).value();
    ASSERT_TRUE(line);
    // Each event is stored as its id, a colon and its outcomes joined by commas; a canceled event
    // is written with the letter A.
    EXPECT_EQ(line->events, (std::vector<std::string>{"3:1,N", "7:A"}));
    EXPECT_EQ(line->quickPickMode, "");

    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) {
        m_dataSource.deleteTombraSportsValidatedBetSlips({"T1"}, realm);
    }).isSuccess());
    // Line "own" belonged to the slip alone and goes with it. Line "shared" has to stay, or the
    // draft would lose its content.
    auto lines = RealmDB::realm()->objects<TombraSportsBetRealmModel>().value();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].id, "shared");
    EXPECT_TRUE(m_dataSource.getTombraSportsValidatedBetSlips().empty());
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Observe_ReportsDeletionsAndInsertionsAfterTheFirstDelivery) {
    ASSERT_TRUE(m_dataSource.save(oddsSlipModel("S1", {oddsBet("b1", 10)})).isSuccess());
    std::vector<std::pair<bool, bool>> calls;
    auto token = m_dataSource.observeOddsBettingValidatedBetSlips(
        [&](bool deleted, bool inserted) { calls.emplace_back(deleted, inserted); });
    ASSERT_TRUE(token);
    // The first delivery only reports the state at registration and must not reach the callback.
    m_environment.queue->runUntilIdle();
    EXPECT_TRUE(calls.empty());

    // The queue is drained after each write, so each change can be matched with one call.
    ASSERT_TRUE(m_dataSource.save(oddsSlipModel("S2", {})).isSuccess());
    m_environment.queue->runUntilIdle();
    auto updated = oddsSlipModel("S2", {});
    // Same id, different content: an update is neither a deletion nor an insertion, yet it is
    // still reported, as false and false.
    updated.totalWinnings = 12.5;
    ASSERT_TRUE(m_dataSource.save(updated).isSuccess());
    m_environment.queue->runUntilIdle();
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) {
        m_dataSource.deleteOddsBettingValidatedBetSlips({"S1"}, realm);
    }).isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{false, true}, {false, false}, {true, false}}));

    // Dropping the token ends the observation, so the insertion of S3 adds no fourth call.
    token.reset();
    ASSERT_TRUE(m_dataSource.save(oddsSlipModel("S3", {})).isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Publisher_EmitsMappedSlipsAtSubscriptionAndAfterChanges) {
    ASSERT_TRUE(m_dataSource.save(oddsSlipModel("S1", {oddsBet("b1", 10)})).isSuccess());
    // The mapping receives the stored models, and the publisher emits what it returns instead of
    // the slips themselves.
    std::function<std::vector<std::string>(const std::vector<OddsBettingValidatedBetSlipRealmModel>&)> ids =
        [](const auto& slips) {
            std::vector<std::string> mapped;
            for (const auto& slip : slips) mapped.push_back(slip.id);
            return mapped;
        };
    std::vector<std::vector<std::string>> emitted;
    auto subscription = ValidatedBetSlipRealmDataSource::getValidatedBetSlips(ids).sink(
        [&](const std::vector<std::string>& value) { emitted.push_back(value); });
    // Drained before the next save, so that the state at subscription is emitted separately from
    // the one with S2.
    m_environment.queue->runUntilIdle();
    ASSERT_TRUE(m_dataSource.save(oddsSlipModel("S2", {})).isSuccess());
    m_environment.queue->runUntilIdle();
    // After cancelling, S3 is still saved but must not be emitted.
    subscription.cancel();
    ASSERT_TRUE(m_dataSource.save(oddsSlipModel("S3", {})).isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(emitted, (std::vector<std::vector<std::string>>{{"S1"}, {"S1", "S2"}}));

    m_environment.containerAvailable = false;
    // The store was already in use, so it is reopened for the missing container to be noticed.
    m_environment.reopen();
    emitted.clear();
    auto empty = ValidatedBetSlipRealmDataSource::getValidatedBetSlips(ids).sink(
        [&](const std::vector<std::string>& value) { emitted.push_back(value); });
    // Without a store there is one empty list, delivered during the subscription itself: the queue
    // is not run here.
    EXPECT_EQ(emitted, (std::vector<std::vector<std::string>>{{}}));
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, WithoutStore_EmptyReadsNoObserverAndFailedSave) {
    // Switched off before the data source is first used, so every call below meets a missing
    // store.
    m_environment.containerAvailable = false;
    EXPECT_TRUE(m_dataSource.getOddsBettingValidatedBetSlips().empty());
    EXPECT_TRUE(m_dataSource.getTombraSportsValidatedBetSlips().empty());
    EXPECT_FALSE(m_dataSource.getOddsBettingValidatedBets(1));
    EXPECT_FALSE(m_dataSource.observeBoostedOddsValidatedBetSlips([](bool, bool) {}));
    // Reads fall back to empty, but a save reports its failure, since the slip would otherwise be
    // lost silently.
    EXPECT_TRUE(m_dataSource.save(oddsSlipModel("S1", {})).isFailure());
}

}  // namespace
}  // namespace quorva::test
