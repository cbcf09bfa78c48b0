#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class ValidatedBetSlipRealmDataSourceTest : public ::testing::Test {
protected:
    RealmTestEnvironment m_environment{[this](platform::ObjectStoreConfiguration& c) { c.maxPageCount = m_pageLimit; }};
    std::optional<std::int64_t> m_pageLimit;
    ValidatedBetSlipRealmDataSource m_dataSource{std::make_shared<DeleteRealmBetChildrenHelper>()};
};

TEST_F(ValidatedBetSlipRealmDataSourceTest, Save_TrueOnlyTheFirstTimeAndUpdatesInPlace) {
    auto slip = oddsSlip("S1", {validatedBet("b1", 10)});
    EXPECT_EQ(m_dataSource.save(slip).value(), true);
    slip.betList[0] = validatedBet("b1", 10, 1);  // its result is now known
    slip.isServiceCartValidated = true;
    EXPECT_EQ(m_dataSource.save(slip).value(), false);

    auto stored = m_dataSource.getOddsBettingValidatedBetSlips();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0].isServiceCartValidated);
    ASSERT_TRUE(stored[0].betList[0].result);
    EXPECT_EQ(stored[0].betList[0].result->privateOutcomeResult, 1);
    EXPECT_EQ(RealmDB::realm()->count<OddsBettingValidatedBetRealmModel>().value(), 1u);
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Save_FailedWriteIsReportedNotNew) {
    ASSERT_TRUE(m_dataSource.save(oddsSlip("kept", {validatedBet("b0", 1)})).isSuccess());
    m_pageLimit = 12;
    m_environment.reopen();
    auto big = oddsSlip("big", {});
    for (int i = 0; i < 200; ++i) {
        auto bet = validatedBet("b" + std::to_string(i + 1), i);
        bet.eventName = std::string(2000, 'x');
        big.betList.push_back(bet);
    }
    auto saved = m_dataSource.save(big);
    ASSERT_TRUE(saved.isFailure());
    EXPECT_TRUE(saved.error().isStorageFull());
    EXPECT_EQ(m_environment.storageFullAlerts, 1);
    auto stored = m_dataSource.getOddsBettingValidatedBetSlips();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, "kept");
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Reads_SkipUnknownTypesAndFindFirstBetOnEvent) {
    ASSERT_TRUE(m_dataSource.save(std::vector{oddsSlip("single", {validatedBet("a", 41)}, 0),
                                              oddsSlip("combined", {validatedBet("b", 42)}, 1),
                                              oddsSlip("unknown", {validatedBet("c", 43)}, 3),
                                              oddsSlip("multiple", {validatedBet("d", 42)}, 2)})
                    .isSuccess());
    std::vector<std::string> ids;
    for (const auto& slip : m_dataSource.getOddsBettingValidatedBetSlips()) ids.push_back(slip.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"single", "combined", "multiple"}));
    // The unreadable slip is still stored: saving under its id is no new slip.
    EXPECT_EQ(m_dataSource.save(oddsSlip("unknown", {}, 3)).value(), false);

    EXPECT_EQ(m_dataSource.getOddsBettingValidatedBets(42)->id, "b");
    EXPECT_FALSE(m_dataSource.getOddsBettingValidatedBets(99));
    EXPECT_TRUE(m_dataSource.save(std::vector<OddsBettingValidatedBetSlipRealmModel>{}).isSuccess());
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Delete_SlipsWithTheirBetsAndResultsOnly) {
    ASSERT_TRUE(m_dataSource.save(std::vector{oddsSlip("S1", {validatedBet("b1", 10), validatedBet("b2", 11, 0)}),
                                              oddsSlip("S2", {validatedBet("b3", 12, 1)})})
                    .isSuccess());
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) {
        m_dataSource.deleteOddsBettingValidatedBetSlips({"missing", "S1"}, realm);
    }).isSuccess());
    auto store = RealmDB::realm();
    EXPECT_EQ(store->count<OddsBettingValidatedBetSlipRealmModel>().value(), 1u);
    EXPECT_EQ(store->count<OddsBettingValidatedBetRealmModel>().value(), 1u);
    auto results = store->objects<OddsBettingValidatedBetResultRealmModel>().value();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].id, "b3-result");
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, DeleteTombraSports_KeepsLinesADraftStillLists) {
    TombraSportsDraftRealmModel draft;
    draft.numtirInterne = 7;
    draft.bets = {tombraLine("shared")};
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) { realm.add(draft); }).isSuccess());
    ASSERT_TRUE(m_dataSource.save(std::vector{
        TombraSportsValidatedBetSlipRealmModel("T1", 7, {tombraLine("shared"), tombraLine("own")}, "", at(1), std::nullopt, false)})
                    .isSuccess());
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) {
        m_dataSource.deleteTombraSportsValidatedBetSlips({"T1"}, realm);
    }).isSuccess());
    auto lines = RealmDB::realm()->objects<TombraSportsBetRealmModel>().value();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].id, "shared");
    EXPECT_TRUE(m_dataSource.getTombraSportsValidatedBetSlips().empty());
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Observe_ReportsDeletionsAndInsertionsAfterTheFirstDelivery) {
    ASSERT_TRUE(m_dataSource.save(oddsSlip("S1", {validatedBet("b1", 10)})).isSuccess());
    std::vector<std::pair<bool, bool>> calls;
    auto token = m_dataSource.observeOddsBettingValidatedBetSlips(
        [&](bool deleted, bool inserted) { calls.emplace_back(deleted, inserted); });
    ASSERT_TRUE(token);
    m_environment.queue->runUntilIdle();
    EXPECT_TRUE(calls.empty());

    ASSERT_TRUE(m_dataSource.save(oddsSlip("S2", {})).isSuccess());
    m_environment.queue->runUntilIdle();
    auto updated = oddsSlip("S2", {});
    updated.totalWinnings = 12.5;
    ASSERT_TRUE(m_dataSource.save(updated).isSuccess());
    m_environment.queue->runUntilIdle();
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) {
        m_dataSource.deleteOddsBettingValidatedBetSlips({"S1"}, realm);
    }).isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>>{{false, true}, {false, false}, {true, false}}));

    token.reset();
    ASSERT_TRUE(m_dataSource.save(oddsSlip("S3", {})).isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, Publisher_EmitsMappedSlipsAtSubscriptionAndAfterChanges) {
    ASSERT_TRUE(m_dataSource.save(oddsSlip("S1", {validatedBet("b1", 10)})).isSuccess());
    std::function<std::vector<std::string>(const std::vector<OddsBettingValidatedBetSlipRealmModel>&)> ids =
        [](const auto& slips) {
            std::vector<std::string> mapped;
            for (const auto& slip : slips) mapped.push_back(slip.id);
            return mapped;
        };
    std::vector<std::vector<std::string>> emitted;
    auto subscription = ValidatedBetSlipRealmDataSource::getValidatedBetSlips(ids).sink(
        [&](const std::vector<std::string>& value) { emitted.push_back(value); });
    m_environment.queue->runUntilIdle();
    ASSERT_TRUE(m_dataSource.save(oddsSlip("S2", {})).isSuccess());
    m_environment.queue->runUntilIdle();
    subscription.cancel();
    ASSERT_TRUE(m_dataSource.save(oddsSlip("S3", {})).isSuccess());
    m_environment.queue->runUntilIdle();
    EXPECT_EQ(emitted, (std::vector<std::vector<std::string>>{{"S1"}, {"S1", "S2"}}));

    m_environment.containerAvailable = false;
    m_environment.reopen();
    emitted.clear();
    auto empty = ValidatedBetSlipRealmDataSource::getValidatedBetSlips(ids).sink(
        [&](const std::vector<std::string>& value) { emitted.push_back(value); });
    EXPECT_EQ(emitted, (std::vector<std::vector<std::string>>{{}}));
}

TEST_F(ValidatedBetSlipRealmDataSourceTest, WithoutStore_EmptyReadsNoObserverAndFailedSave) {
    m_environment.containerAvailable = false;
    EXPECT_TRUE(m_dataSource.getOddsBettingValidatedBetSlips().empty());
    EXPECT_FALSE(m_dataSource.getOddsBettingValidatedBets(1));
    EXPECT_FALSE(m_dataSource.observeBoostedOddsValidatedBetSlips([](bool, bool) {}));
    EXPECT_TRUE(m_dataSource.save(oddsSlip("S1", {})).isFailure());
}

}  // namespace
}  // namespace quorva::test
