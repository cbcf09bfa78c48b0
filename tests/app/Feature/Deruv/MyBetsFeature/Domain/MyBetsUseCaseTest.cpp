/*
 * Runs the use case over a real store and checks the lists it streams, what deleting a slip takes
 * with it and when the new-bet flag is written. Slips are saved first, record then collects each
 * streamed list in m_emitted, and deliver runs the main queue, without which no store content
 * shows up. Live scores sent through the fake reach m_emitted at once, with no deliver in between.
 * The number of lists matters as much as their content, since an equal list must not be sent
 * twice.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsUseCase.h"
#include "tests/Support/Fakes/FakeLivescoreRepository.h"
#include "tests/Support/Fakes/FakeNewBetIndicatorDataSource.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Domain/MyBetsStoreFixture.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using R = OutcomeResult;

class MyBetsUseCaseTest : public ::testing::Test, protected MyBetsStoreFixture {
protected:
    // The callbacks capture `this` and read the test's members when they are called, so the use
    // case must not be used after the fixture is gone. The live-score switch is looked up at call
    // time, not copied here.
    std::shared_ptr<MyBetsUseCase> makeUseCase() {
        return MyBetsUseCase::make({repository, std::make_shared<NewBetIndicatorRepository>(m_indicator), grids, m_livescores,
                                    [this] { return m_livescoresEnabled; },
                                    [this](const std::vector<std::string>& ids) {
                                        // Counts the odds slips still stored at the moment of the
                                        // call, so the log shows the order of the two steps: 1
                                        // means the opt-ins were handled before the slip was
                                        // removed, 0 would mean after. The front() call needs at
                                        // least one id.
                                        m_log.push_back("optins " + ids.front() + " while stored: " +
                                                        std::to_string(repository->getOddsBettingValidatedBetSlips().size()));
                                    },
                                    serverDate, &TombraSportsValidatedBetSlipDomainMapping::map});
    }

    // Every list the stream emits, as ids.
    platform::Cancellable record(MyBetsUseCaseProtocol& useCase) {
        return useCase.getValidatedBetSlips().sink([this](const std::vector<BaseValidatedBetSlipDomainModel>& slips) {
            m_emitted.push_back(slips);
        });
    }
    // An emission that never came makes at() throw, which fails the test instead of reading past
    // the end.
    std::vector<std::string> ids(std::size_t emission) const {
        std::vector<std::string> result;
        for (const auto& slip : m_emitted.at(emission)) result.push_back(slip.id());
        return result;
    }
    // Store changes reach the observers on the main queue.
    void deliver() { environment.queue->runUntilIdle(); }

    // Starts switched on, so that the first disable has something to write.
    std::shared_ptr<FakeNewBetIndicatorDataSource> m_indicator = std::make_shared<FakeNewBetIndicatorDataSource>(true);
    std::shared_ptr<FakeLivescoreRepository> m_livescores = std::make_shared<FakeLivescoreRepository>();
    bool m_livescoresEnabled = true;
    std::vector<std::string> m_log;
    std::vector<std::vector<BaseValidatedBetSlipDomainModel>> m_emitted;
};

// Three empty kinds still give one list, so a screen waiting for the stream gets an answer, and
// they give it once rather than once per kind.
TEST_F(MyBetsUseCaseTest, NothingStored_OneEmptyList) {
    auto useCase = makeUseCase();
    auto token = record(*useCase);
    deliver();
    ASSERT_EQ(m_emitted.size(), 1u);
    EXPECT_TRUE(m_emitted[0].empty());
}

TEST_F(MyBetsUseCaseTest, NothingUntilEveryGameEmitted_ThenNewestFirstWithTiesInGameOrder) {
    auto odds = oddsSlipModel("odds", {oddsBet("o", 1)});
    odds.validationDate = at(3000);
    auto older = oddsSlipModel("older odds", {oddsBet("p", 2)});
    older.validationDate = at(1000);
    BoostedOddsValidatedBetSlipDomainModel boosted{"boosted", at(3000), {boostedBetModel("x", 812)}, 9.5, "", false};
    auto pool = tombraSlip("pool", {tombraBet("l1")});
    pool.validationDate = at(2000);
    auto lost = tombraSlip("pool without grid", {tombraBet("l2")});
    // No grid is registered for this draw yet, so the slip is stored but left out of the first
    // list.
    lost.numtirInterne = 404;
    ASSERT_TRUE(dataSource->save(odds).isSuccess());
    ASSERT_TRUE(dataSource->save(older).isSuccess());
    ASSERT_TRUE(dataSource->save(boosted).isSuccess());
    ASSERT_TRUE(dataSource->save(pool).isSuccess());
    ASSERT_TRUE(dataSource->save(lost).isSuccess());
    addGrid(pool.numtirInterne, 1);

    // Each game is read when its observation starts delivering: here the store delivers on
    // the main queue, so nothing comes before it runs.
    auto useCase = makeUseCase();
    auto token = record(*useCase);
    EXPECT_TRUE(m_emitted.empty());
    deliver();
    ASSERT_EQ(m_emitted.size(), 1u);
    // By date: 3000, 3000, 2000, 1000. The two slips of 3000 tie, and odds betting comes before
    // boosted odds. The fifth stored slip is absent because its draw was not found.
    EXPECT_EQ(ids(0), (std::vector<std::string>{"odds", "boosted", "pool", "older odds"}));
    EXPECT_EQ(m_emitted[0][2].betSlipType(), BetSlipType::tombraSport("loto7"));

    // A change of one game gives a new list; the draw found again brings its slip back.
    addGrid(404, std::nullopt, 1);
    // Adding the grid tells nobody; saving another pool slip is what makes the pool game be read
    // again, and that reading finds draw 404. The new slip keeps the sample's draw number, which
    // is the one given a grid above.
    ASSERT_TRUE(dataSource->save(tombraSlip("pool 2", {tombraBet("l3")})).isSuccess());
    deliver();
    ASSERT_EQ(m_emitted.size(), 2u);
    EXPECT_EQ(ids(1), (std::vector<std::string>{"odds", "boosted", "pool", "older odds", "pool without grid", "pool 2"}));
    // Index 4 is the slip whose draw was missing before. Its grid has no result reference, so the
    // slip is ongoing.
    EXPECT_EQ(m_emitted[1][4].resultStatus(), BetSlipResultStatus::ongoing);
}

// Bets and scores are matched by event id: bet "a" is on event 1, bet "b" on event 2. Scores are
// laid over the slips as read from the store, so they do not pile up from one send to the next.
TEST_F(MyBetsUseCaseTest, LiveScores_AttachedByEventAndDroppedWhenEqual) {
    ASSERT_TRUE(dataSource->save(oddsSlipModel("S", {oddsBet("a", 1), oddsBet("b", 2, R::lost)}, BetListType::single)).isSuccess());
    auto useCase = makeUseCase();
    auto token = record(*useCase);
    deliver();
    ASSERT_EQ(m_emitted.size(), 1u);
    EXPECT_EQ(m_livescores->subscriptions, 1);

    // Event 77 belongs to no bet and is ignored. Event 2 gets no score, and its bet is already
    // lost, so only bet "a" changes; being unresolved, it keeps the whole slip ongoing.
    m_livescores->scores.send({{1, {LivescoreEventStatus::live, "52'", std::nullopt, "1-0", std::nullopt}},
                               {77, {LivescoreEventStatus::finished}}});
    ASSERT_EQ(m_emitted.size(), 2u);
    const auto& slip = std::get<OddsBettingValidatedBetSlipDomainModel>(m_emitted[1][0].slip);
    EXPECT_EQ(slip.betList[0].status(), BetStatus::live);
    EXPECT_EQ(slip.betList[0].livescore->liveScore, "1-0");
    EXPECT_EQ(slip.betList[1].status(), BetStatus::lost);
    EXPECT_EQ(m_emitted[1][0].resultStatus(), BetSlipResultStatus::ongoing);

    // The same scores again: no new list.
    m_livescores->scores.send({{1, {LivescoreEventStatus::live, "52'", std::nullopt, "1-0", std::nullopt}}});
    // Event 77 is missing this time, yet no bet depended on it, so the resulting list equals the
    // last one and is held back.
    EXPECT_EQ(m_emitted.size(), 2u);
    // Scores of other events only: each bet is back to the live score it was read with (none).
    m_livescores->scores.send({{77, {LivescoreEventStatus::live}}});
    // Event 1 is no longer in the map, so the score it had is taken away again, and that
    // difference is what lets a third list through.
    ASSERT_EQ(m_emitted.size(), 3u);
    EXPECT_FALSE(std::get<OddsBettingValidatedBetSlipDomainModel>(m_emitted[2][0].slip).betList[0].livescore);
    // An empty map (the stream's end after a failure) attaches nothing: the same list again.
    m_livescores->scores.send({});
    EXPECT_EQ(m_emitted.size(), 3u);
}

TEST_F(MyBetsUseCaseTest, LiveScoresOff_NoSubscription) {
    // Set before the use case is made. The slips must still come through without live scores, as
    // the single list below shows.
    m_livescoresEnabled = false;
    ASSERT_TRUE(dataSource->save(oddsSlipModel("S", {oddsBet("a", 1)})).isSuccess());
    auto useCase = makeUseCase();
    auto token = record(*useCase);
    deliver();
    EXPECT_EQ(m_livescores->subscriptions, 0);
    EXPECT_EQ(m_emitted.size(), 1u);
    EXPECT_FALSE(useCase->isMatchInformationAvailable(1));
}

// The limit is inclusive: a start 1800 seconds ahead is accepted, one 1860 seconds ahead is not,
// and a match already under way stays available. No stream is recorded here, so the answer does
// not depend on a subscriber.
TEST_F(MyBetsUseCaseTest, MatchInformation_FromHalfAnHourBeforeTheStart) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> startsIn;
        bool expected;
    };
    const Case cases[] = {
        {"31 minutes ahead", 31 * 60, false},
        {"30 minutes ahead", 30 * 60, true},
        {"started", -3600, true},
        {"no start", std::nullopt, false},
    };
    serverDate->delta = 120;  // the decision follows the server's clock
    std::int64_t eventId = 0;
    std::vector<OddsBettingValidatedBetDomainModel> bets;
    for (const auto& c : cases) {
        // Event ids run from 1 in table order, so case i is asked for below as event i + 1.
        auto bet = oddsBet(c.name, ++eventId);
        if (c.startsIn) bet.startTs = serverDate->serverNow() + std::chrono::seconds(*c.startsIn);
        bets.push_back(bet);
    }
    ASSERT_TRUE(dataSource->save(oddsSlipModel("S", bets)).isSuccess());
    auto useCase = makeUseCase();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(useCase->isMatchInformationAvailable(static_cast<std::int64_t>(i + 1)), cases[i].expected);
    }
    // An event on which no stored slip has a bet gives false.
    EXPECT_FALSE(useCase->isMatchInformationAvailable(99));
}

// The odds bet is saved with a result on purpose, so that the store holds a child row that could
// be left behind.
TEST_F(MyBetsUseCaseTest, Delete_ByKind_OptinsOnlyForOddsBettingAndBeforeTheSlipGoes) {
    ASSERT_TRUE(dataSource->save(oddsSlipModel("odds", {oddsBet("o", 1, R::won)})).isSuccess());
    ASSERT_TRUE(dataSource->save(BoostedOddsValidatedBetSlipDomainModel{"boosted", at(1), {boostedBetModel("x", 1)}, 1, "", false})
                    .isSuccess());
    ASSERT_TRUE(dataSource->save(tombraSlip("pool", {tombraBet("l1")})).isSuccess());
    auto useCase = makeUseCase();
    useCase->deleteBetSlip(BetSlipType::oddsBetting(BetListType::combined), "odds");
    useCase->deleteBetSlip(BetSlipType::boostedOdds(), "boosted");
    useCase->deleteBetSlip(BetSlipType::tombraSport("loto7"), "pool");
    // One entry for three deletions: boosted odds and pool slips never reach the opt-in callback.
    EXPECT_EQ(m_log, std::vector<std::string>{"optins odds while stored: 1"});
    EXPECT_TRUE(repository->getOddsBettingValidatedBetSlips().empty());
    EXPECT_TRUE(repository->getBoostedOddsValidatedBetSlips().empty());
    EXPECT_TRUE(repository->getTombraSportsValidatedBetSlips().empty());
    // The result row must go together with its slip and bet; removing the slip alone would leave
    // it in the store.
    EXPECT_EQ(RealmDB::realm()->count<OddsBettingValidatedBetResultRealmModel>().value(), 0u);

    useCase->disableNewBetIndicator();
    EXPECT_FALSE(m_indicator->enabled);
}

// Turned off once: showing the list again stores nothing more.
TEST_F(MyBetsUseCaseTest, DisableNewBetIndicator_WritesOnlyWhenItIsOn) {
    auto useCase = makeUseCase();
    useCase->disableNewBetIndicator();
    EXPECT_FALSE(m_indicator->enabled);
    EXPECT_EQ(m_indicator->writes, 1);
    useCase->disableNewBetIndicator();
    EXPECT_EQ(m_indicator->writes, 1);
    // Set directly on the fake, so it does not count as a write. The next call must read the flag
    // afresh: remembering the earlier disable would leave it on.
    m_indicator->enabled = true;
    useCase->disableNewBetIndicator();
    EXPECT_FALSE(m_indicator->enabled);
    EXPECT_EQ(m_indicator->writes, 2);
}

// The use case goes away after the subscription but before the queue runs, while the token is
// still held. The pending deliveries must cope with that: they end in one empty list, although two
// slips are stored and a grid is registered.
TEST_F(MyBetsUseCaseTest, AReleasedUseCaseEmitsNoOddsNorPoolSlips) {
    ASSERT_TRUE(dataSource->save(oddsSlipModel("odds", {oddsBet("o", 1)})).isSuccess());
    ASSERT_TRUE(dataSource->save(tombraSlip("pool", {tombraBet("l1")})).isSuccess());
    addGrid(7, 1);
    auto useCase = makeUseCase();
    auto token = record(*useCase);
    useCase.reset();
    deliver();
    ASSERT_EQ(m_emitted.size(), 1u);
    EXPECT_TRUE(m_emitted[0].empty());
}

}  // namespace
}  // namespace quorva::test
