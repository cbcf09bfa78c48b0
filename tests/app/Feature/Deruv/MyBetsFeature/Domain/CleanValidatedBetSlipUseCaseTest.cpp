/*
 * Tests the use case that purges old validated slips from the store. Each test saves slips of
 * chosen ages, runs the cleaning and compares the ids that are left. Ages are measured back from
 * the server's time, which differs from the local clock by a fixed delta, and the keeping period
 * for resulted slips comes from the configuration. A callback receives the ids of odds slips about
 * to be deleted, and it checks that they can still be read at that moment.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/CleanValidatedBetSlipUseCase.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Domain/MyBetsStoreFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace quorva::test {
namespace {

using R = OutcomeResult;
constexpr std::int64_t kDay = 86'400;

class CleanValidatedBetSlipUseCaseTest : public ::testing::Test, protected MyBetsStoreFixture {
protected:
    CleanValidatedBetSlipUseCaseTest() {
        serverDate->now = at(400 * kDay);
        // Ages from ago() include this hour. By the local clock, the slip played 180 days and 1 s
        // ago would look an hour younger and be kept, so using the wrong clock fails the purge
        // test.
        serverDate->delta = 3600;  // the server's clock leads by an hour
        m_configuration.setValue("demat_betSaveDays", 7);
    }

    // Server-now minus the given seconds.
    platform::Date ago(std::int64_t seconds) const { return serverDate->serverNow() - std::chrono::seconds(seconds); }

    // Creates one bet per entry of resultedAgo: a number is the age of its result in seconds, an
    // empty entry is a bet still waiting. An empty list gives a slip without bets.
    OddsBettingValidatedBetSlipDomainModel oddsSlip(std::string id, std::int64_t playedAgo,
                                                    std::vector<std::optional<std::int64_t>> resultedAgo) {
        std::vector<OddsBettingValidatedBetDomainModel> bets;
        for (const auto& resulted : resultedAgo) {
            // The current size numbers the bets from 0, so slip "s" gets "s-0" on event 10 and
            // "s-1" on event 11. Ids must differ between slips, as bets are stored by id.
            auto bet = oddsBet(id + "-" + std::to_string(bets.size()), 10 + static_cast<std::int64_t>(bets.size()));
            if (resulted) bet.result = ValidatedBetResultDomainModel{std::nullopt, R::lost, ago(*resulted), std::nullopt};
            bets.push_back(bet);
        }
        // The id may be moved only now, after the loop has used it for the bets.
        auto slip = oddsSlipModel(std::move(id), std::move(bets));
        slip.validationDate = ago(playedAgo);
        return slip;
    }

    // Reads the three kinds into one set, so a test can compare everything left in the store at
    // once.
    std::set<std::string> storedIds() {
        std::set<std::string> ids;
        for (const auto& slip : repository->getOddsBettingValidatedBetSlips()) ids.insert(slip.id);
        for (const auto& slip : repository->getBoostedOddsValidatedBetSlips()) ids.insert(slip.id);
        for (const auto& slip : repository->getTombraSportsValidatedBetSlips()) ids.insert(slip.id);
        return ids;
    }

    InMemoryConfiguration m_configuration;
    // Holds one entry per call of the callback, so both the ids and the number of calls can be
    // checked.
    std::vector<std::vector<std::string>> m_removedOptins;
    CleanValidatedBetSlipUseCase m_useCase{
        repository, m_configuration.configuration, serverDate,
        [this](const std::vector<std::string>& ids) {
            // The slips are still stored when their subscriptions are withdrawn.
            for (const auto& id : ids) EXPECT_TRUE(storedIds().count(id)) << id;
            m_removedOptins.push_back(ids);
        }};
};

TEST_F(CleanValidatedBetSlipUseCaseTest, PurgeRules_OnTheServerClock) {
    // 180 days of 86,400 seconds. Both sides of the limit are tested: one second more is deleted,
    // exactly the limit is kept.
    const std::int64_t limit = 15'552'000;
    for (const auto& slip : {
             // With all bets resulted, the latest result counts: ages of 9 and 8 days exceed the 7
             // allowed, while 9 and 6 do not. Exactly 7 days is still kept. One waiting bet
             // protects a slip until the 180 days are over, and a slip without bets goes at once,
             // even a minute after it was played.
             oddsSlip("played 180 days and 1 s ago", limit + 1, {std::nullopt}),
             oddsSlip("played exactly 180 days ago", limit, {std::nullopt}),
             oddsSlip("resulted 8 days ago", 20 * kDay, {9 * kDay, 8 * kDay}),
             oddsSlip("resulted 6 days ago", 20 * kDay, {9 * kDay, 6 * kDay}),
             oddsSlip("resulted 7 days ago to the second", 20 * kDay, {7 * kDay}),
             oddsSlip("a bet still waiting", 20 * kDay, {9 * kDay, std::nullopt}),
             oddsSlip("no bets", 60, {}),
         }) {
        ASSERT_TRUE(dataSource->save(slip).isSuccess());
    }
    BoostedOddsValidatedBetSlipDomainModel boostedOld{"boosted resulted 8 days ago", ago(20 * kDay), {boostedBetModel("x", 1)}, 2.0, "", false};
    boostedOld.betList[0].result = ValidatedBetResultDomainModel{std::nullopt, R::won, ago(8 * kDay), std::nullopt};
    BoostedOddsValidatedBetSlipDomainModel boostedRecent{"boosted resulted today", ago(20 * kDay), {boostedBetModel("y", 2)}, 2.0, "", false};
    boostedRecent.betList[0].result = ValidatedBetResultDomainModel{std::nullopt, R::won, ago(60), std::nullopt};
    ASSERT_TRUE(dataSource->save(boostedOld).isSuccess());
    ASSERT_TRUE(dataSource->save(boostedRecent).isSuccess());
    auto poolOld = tombraSlip("pool resulted 8 days ago", {tombraBet("l1")});
    poolOld.validationDate = ago(20 * kDay);
    // A pool slip is judged by its own resulted date, since its lines carry no results.
    poolOld.resultedDate = ago(8 * kDay);
    auto poolNever = tombraSlip("pool never resulted", {tombraBet("l2")});
    // Old, but below 180 days and without a resulted date, so neither rule applies.
    poolNever.validationDate = ago(100 * kDay);
    ASSERT_TRUE(dataSource->save(poolOld).isSuccess());
    ASSERT_TRUE(dataSource->save(poolNever).isSuccess());

    m_useCase.cleanValidatedBetSlips();

    EXPECT_EQ(storedIds(), (std::set<std::string>{"played exactly 180 days ago", "resulted 6 days ago",
                                                  "resulted 7 days ago to the second", "a bet still waiting",
                                                  "boosted resulted today", "pool never resulted"}));
    // A boosted and a pool slip were deleted too, but only odds slips are passed to the callback,
    // in a single call and in the order they were saved.
    EXPECT_EQ(m_removedOptins, (std::vector<std::vector<std::string>>{
                                   {"played 180 days and 1 s ago", "resulted 8 days ago", "no bets"}}));
    // The deleted slips took their bets and results with them.
    EXPECT_EQ(RealmDB::realm()->count<OddsBettingValidatedBetRealmModel>().value(), 6u);
}

TEST_F(CleanValidatedBetSlipUseCaseTest, ZeroDaysDeletesEveryResultedSlip_NothingToDeleteOpensNoWrite) {
    m_configuration.setValue("demat_betSaveDays", 0);
    // With a period of 0 days, a result one second old is already past it.
    ASSERT_TRUE(dataSource->save(oddsSlip("resulted a second ago", 60, {1})).isSuccess());
    ASSERT_TRUE(dataSource->save(oddsSlip("waiting", 60, {std::nullopt})).isSuccess());
    m_useCase.cleanValidatedBetSlips();
    EXPECT_EQ(storedIds(), std::set<std::string>{"waiting"});

    int changes = 0;
    auto tokens = repository->observeValidatedBetSlips([&](bool, bool) { ++changes; });
    // Only the waiting slip is left, so this run finds nothing to delete.
    m_useCase.cleanValidatedBetSlips();
    environment.queue->runUntilIdle();
    // Any write touching the slips would be reported here, even one that only updates them.
    EXPECT_EQ(changes, 0);
    // The single entry comes from the first run: the callback is not called with an empty list.
    EXPECT_EQ(m_removedOptins.size(), 1u);
}

TEST_F(CleanValidatedBetSlipUseCaseTest, AnUnreadableKeepingPeriodKeepsResultedSlips) {
    // 2^60 days times 86,400 does not fit in 64 bits. Such a period must not wrap around to a
    // short or negative one, which would delete slips.
    m_configuration.setValue("demat_betSaveDays", std::int64_t{1} << 60);
    // Played 100 days ago, below the 180-day limit, so only the keeping period could delete this
    // slip.
    ASSERT_TRUE(dataSource->save(oddsSlip("resulted long ago", 100 * kDay, {99 * kDay})).isSuccess());
    m_useCase.cleanValidatedBetSlips();
    EXPECT_EQ(storedIds(), std::set<std::string>{"resulted long ago"});
}

}  // namespace
}  // namespace quorva::test
