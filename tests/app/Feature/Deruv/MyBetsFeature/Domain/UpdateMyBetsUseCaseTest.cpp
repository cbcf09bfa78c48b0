/*
 * Feeds prepared results to the update and checks which stored bets and slips it rewrites. Each
 * test saves slips, fills m_results or the grids with the answers, runs the update and reads the
 * slips back through the repository. The update has finished when the call returns, but change
 * notifications need the main queue to run before they can be counted. Dates show what was
 * written: a rewritten result carries the server's time, an untouched one keeps its old date.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/UpdateMyBetsUseCase.h"
#include "tests/Support/Fakes/FakeMyBetsResultRepository.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Domain/MyBetsStoreFixture.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using R = OutcomeResult;

class UpdateMyBetsUseCaseTest : public ::testing::Test, protected MyBetsStoreFixture {
protected:
    // Must stay declared before m_useCase, whose initialiser copies this pointer; members are
    // built in the order of declaration, after the fixture base.
    std::shared_ptr<FakeMyBetsResultRepository> m_results = std::make_shared<FakeMyBetsResultRepository>();
    UpdateMyBetsUseCase m_useCase{m_results, repository, grids, serverDate};
};

TEST_F(UpdateMyBetsUseCaseTest, OddsBetting_RewritesOnlyWhatChanged) {
    // Earlier than the server's time, so a stored result that keeps this date was not rewritten,
    // even if its other values are the same.
    const auto before = at(500);
    const auto now = serverDate->serverNow();
    // One bet each: the result it is saved with, the answer of the query, and the result expected
    // afterwards. A changed outcome or a changed score, including one that disappears, is enough
    // for a rewrite.
    struct Case {
        const char* name;
        std::optional<ValidatedBetResultDomainModel> stored;
        std::optional<R> row;  // none: no row at the bet's position
        std::optional<std::string> eventScore;
        std::optional<ValidatedBetResultDomainModel> expected;
    };
    const auto result = [](R outcome, platform::Date date, std::optional<std::string> score) {
        return std::optional(ValidatedBetResultDomainModel{std::nullopt, outcome, date, std::move(score)});
    };
    const Case cases[] = {
        {"first result", std::nullopt, R::won, "2-1", result(R::won, now, "2-1")},
        {"same result and score", result(R::won, before, "2-1"), R::won, "2-1", result(R::won, before, "2-1")},
        {"new score", result(R::won, before, "2-1"), R::won, "2-2", result(R::won, now, "2-2")},
        {"score withdrawn", result(R::won, before, "2-1"), R::won, std::nullopt, result(R::won, now, std::nullopt)},
        {"outcome corrected", result(R::won, before, "1-1"), R::lost, "1-1", result(R::lost, now, "1-1")},
        {"cancelled without score", std::nullopt, R::canceled, std::nullopt, result(R::canceled, now, std::nullopt)},
        {"no row for the outcome", result(R::lost, before, "0-1"), std::nullopt, "0-1", result(R::lost, before, "0-1")},
    };
    std::vector<OddsBettingValidatedBetDomainModel> bets;
    std::int64_t eventId = 100;
    for (const auto& c : cases) {
        auto bet = oddsBet(c.name, ++eventId);
        // Position 2 keeps the bet away from the first row below, which is at position 1.
        bet.outcomePos = 2;
        bet.result = c.stored;
        bets.push_back(bet);
        auto& event = m_results->events[eventId];
        event = {eventId, c.eventScore, {}};
        auto& rows = event.outcomeResults[bet.marketId];
        // A lost row at another position of the same market. An update that took the first row
        // without comparing positions would turn the won bets into lost ones.
        rows.push_back({1, bet.marketId, "1", 1, R::lost});
        // Two rows at the bet's position: the first counts.
        if (c.row) rows.push_back({2, bet.marketId, "N", 2, *c.row});
        // For "outcome corrected" the row before this one says lost and this one won, so taking
        // the last match would give won instead of the expected lost.
        rows.push_back({3, bet.marketId, "N", 2, R::won});
        // Drops the row just added too, leaving only position 1. The event and its score are then
        // known but the bet's outcome is not, and the stored result must survive.
        if (!c.row) rows.resize(1);
    }
    // A bet on an event the results do not know keeps its result, as does the second slip.
    bets.push_back(oddsBet("unknown event", 999, R::won));
    ASSERT_TRUE(dataSource->save(oddsSlipModel("S", bets, BetListType::single)).isSuccess());
    ASSERT_TRUE(dataSource->save(oddsSlipModel("untouched", {oddsBet("u", 998)})).isSuccess());

    m_useCase.updateMyBets();

    const auto stored = repository->getOddsBettingValidatedBetSlips();
    ASSERT_EQ(stored.size(), 2u);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto read = stored[0].betList[i].result;
        if (read && cases[i].expected) read->id = std::nullopt;  // the store gives ids
        EXPECT_EQ(read, cases[i].expected);
    }
    EXPECT_EQ(stored[0].betList.back().result->outcomeResult, R::won);
    EXPECT_FALSE(stored[1].betList[0].result);
    // One query is expected for all slips together, with each market once. Bets that already have
    // a result are asked about again, which is how a correction can be found.
    std::set<std::int64_t> allMarkets;
    for (const auto& slip : stored) {
        for (const auto& bet : slip.betList) allMarkets.insert(bet.marketId);
    }
    EXPECT_EQ(m_results->askedMarketIds, std::vector{allMarkets});
}

// An empty store still leads to one query of each sort, each with an empty set of ids.
TEST_F(UpdateMyBetsUseCaseTest, NothingStored_BothQueriesRunAndNothingIsWritten) {
    int changes = 0;
    auto tokens = repository->observeValidatedBetSlips([&](bool, bool) { ++changes; });
    EXPECT_EQ(tokens.size(), 3u);
    m_useCase.updateMyBets();
    // Without this the count would be 0 even after a write, as notifications wait for the queue.
    environment.queue->runUntilIdle();
    EXPECT_EQ(m_results->askedMarketIds, std::vector<std::set<std::int64_t>>{{}});
    EXPECT_EQ(m_results->askedBoostedOddsIds, std::vector<std::set<std::int64_t>>{{}});
    EXPECT_EQ(changes, 0);
}

TEST_F(UpdateMyBetsUseCaseTest, UnchangedResults_WriteNothing) {
    ASSERT_TRUE(dataSource->save(oddsSlipModel("S", {oddsBet("b", 5, R::won)})).isSuccess());
    // Read back from the store so that the answer below repeats exactly the score, market and
    // position that are stored.
    auto bet = repository->getOddsBettingValidatedBetSlips()[0].betList[0];
    m_results->events[5] = {5, bet.result->score, {{bet.marketId, {{1, bet.marketId, "1", bet.outcomePos, R::won}}}}};
    int changes = 0;
    // Observing starts after the save, so the count is about the update. The tokens are kept in a
    // variable until the end of the test.
    auto tokens = repository->observeValidatedBetSlips([&](bool, bool) { ++changes; });
    m_useCase.updateOddsBettingResults();
    environment.queue->runUntilIdle();
    EXPECT_EQ(changes, 0);
}

// Unlike odds betting, no comparison with the stored result takes place: 812 was won and is won
// again, yet its date moves to the server's time.
TEST_F(UpdateMyBetsUseCaseTest, BoostedOdds_EveryBetFoundIsRewritten) {
    BoostedOddsValidatedBetSlipDomainModel slip{"B", at(1), {boostedBetModel("x", 812, R::won), boostedBetModel("y", 813, R::lost),
                                                            boostedBetModel("z", 814)}, 12.0, "", false};
    ASSERT_TRUE(dataSource->save(slip).isSuccess());
    // 813 is left out, so that bet keeps its lost result with the date it was saved with. 814 had
    // no result and gets its first.
    m_results->boostedOdds = {{812, {812, R::won}}, {814, {814, R::canceled}}};

    m_useCase.updateMyBets();

    const auto bets = repository->getBoostedOddsValidatedBetSlips()[0].betList;
    const auto now = serverDate->serverNow();
    EXPECT_EQ(bets[0].result, (ValidatedBetResultDomainModel{std::nullopt, R::won, now, std::nullopt}));
    EXPECT_EQ(bets[1].result, (ValidatedBetResultDomainModel{std::nullopt, R::lost, at(4000), std::nullopt}));
    EXPECT_EQ(bets[2].result, (ValidatedBetResultDomainModel{std::nullopt, R::canceled, now, std::nullopt}));
    EXPECT_EQ(m_results->askedBoostedOddsIds, (std::vector<std::set<std::int64_t>>{{812, 813, 814}}));
}

// Answers are set for both kinds as well as the failure, so the missing results below come from
// the failure and not from an empty fake.
TEST_F(UpdateMyBetsUseCaseTest, AFailedQueryLeavesThatKindAsItWas) {
    ASSERT_TRUE(dataSource->save(oddsSlipModel("S", {oddsBet("b", 5)})).isSuccess());
    BoostedOddsValidatedBetSlipDomainModel slip{"B", at(1), {boostedBetModel("x", 812)}, 12.0, "", false};
    ASSERT_TRUE(dataSource->save(slip).isSuccess());
    m_results->events[5] = {5, "1-0", {{50, {{1, 50, "1", 0, R::won}}}}};
    m_results->boostedOdds = {{812, {812, R::won}}};
    m_results->failure = DBError::access();

    m_useCase.updateMyBets();

    EXPECT_FALSE(repository->getOddsBettingValidatedBetSlips()[0].betList[0].result);
    EXPECT_FALSE(repository->getBoostedOddsValidatedBetSlips()[0].betList[0].result);
    // The boosted odds query was still made: a failure in one kind does not stop the other.
    EXPECT_EQ(m_results->askedBoostedOddsIds.size(), 1u);
}

// Two slips share draw 8001, which has a result: the one without a date is stamped now, the other
// keeps 42. Draw 8002 has a grid without a result and 8003 has no grid, so neither slip gets a
// date.
TEST_F(UpdateMyBetsUseCaseTest, TombraSports_StampedOnceWhenTheGridIsResulted) {
    auto resulted = tombraSlip("resulted", {tombraBet("l1")});
    resulted.numtirInterne = 8001;
    auto already = tombraSlip("already", {tombraBet("l2")});
    already.numtirInterne = 8001;
    already.resultedDate = at(42);
    auto offerOnly = tombraSlip("offer only", {tombraBet("l3")});
    offerOnly.numtirInterne = 8002;
    auto unknown = tombraSlip("unknown", {tombraBet("l4")});
    unknown.numtirInterne = 8003;
    for (const auto& slip : {resulted, already, offerOnly, unknown}) ASSERT_TRUE(dataSource->save(slip).isSuccess());
    addGrid(8001, 1);
    addGrid(8002, std::nullopt);

    m_useCase.updateMyBets();

    // Keyed by id, so the check does not depend on the order in which the store returns the slips.
    std::map<std::string, std::optional<platform::Date>> dates;
    for (const auto& slip : repository->getTombraSportsValidatedBetSlips()) dates[slip.id] = slip.resultedDate;
    EXPECT_EQ(dates["resulted"], serverDate->serverNow());
    EXPECT_EQ(dates["already"], at(42));
    EXPECT_EQ(dates["offer only"], std::nullopt);
    EXPECT_EQ(dates["unknown"], std::nullopt);
}

}  // namespace
}  // namespace quorva::test
