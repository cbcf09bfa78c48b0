/*
 * Follows one validated slip through the my-bets use case, which joins the slip, its grid and,
 * behind a flag, live scores into a stream of values. The offer and results subjects stand for
 * finished downloads: sending on either makes the use case read the slip and grid again. Values
 * that repeat after a download are dropped, while live score changes are passed on each time. A
 * test fills the stubs, calls observe, pushes signals and then counts m_values, which works
 * because values arrive during the calls themselves.
 */
#include "app/Feature/TombraSportsMyBets/Domain/TombraSportsMyBetsUseCase.h"

#include "platform/reactive/CurrentValueSubject.h"
#include "tests/Support/Fakes/FakeLivescoreRepository.h"
#include "tests/Support/Fakes/StubTombraSportsRepository.h"
#include "tests/Support/Fakes/StubValidatedBetSlipRepository.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr std::int64_t kDraw = 8001;

// The offer status stays at 1, so statusRef alone decides: absent gives an open grid, 1 a resulted
// one. Event id 5 is the key that the slip's bet and the live scores use too.
TombraSportsGridDataModel gridOf(std::optional<std::int64_t> statusRef) {
    TombraSportsGridDataModel grid;
    grid.numtirInterne = kDraw;
    grid.gridNumber = 12;
    grid.statusId = 1;
    grid.statusRef = statusRef;
    grid.type.deeplink = "tombrafoot7";
    TombraSportsEventDataModel event;
    event.eventId = 5;
    event.outcomes = {{1, "1", 0}, {2, "N", 0}, {3, "2", 0}};
    grid.events = std::vector<TombraSportsEventDataModel>{event};
    return grid;
}

TombraSportsValidatedBetSlipDataModel slipOf(const std::string& id) {
    TombraSportsValidatedBetSlipDataModel slip;
    slip.id = id;
    slip.numtirInterne = kDraw;
    TombraSportsBetDataModel line;
    line.id = "line-1";
    // Two outcomes on the only event make 1 x 2 combinations, hence the stake of 2 checked later.
    line.events[5] = TombraSportsEventBet::outcomes({"1", "N"});
    slip.bets = {line};
    return slip;
}

class TombraSportsMyBetsUseCaseTest : public ::testing::Test {
protected:
    // The flag goes in as a function, so each use case built here answers with a fixed value.
    std::shared_ptr<TombraSportsMyBetsUseCase> useCase(bool isLivescoreEnabled) {
        return std::make_shared<TombraSportsMyBetsUseCase>(TombraSportsMyBetsUseCase::Dependencies{
            m_slips, m_grids, m_offer.publisher(), m_results.publisher(), m_livescores,
            [isLivescoreEnabled] { return isLivescoreEnabled; }});
    }

    // Use case and subscription are both kept in the fixture, so the stream outlives this call
    // until a test cancels it or ends. Stubs must be filled before, because the first value is
    // read on subscribing.
    void observe(bool isLivescoreEnabled, const std::string& id = "slip") {
        m_useCase = useCase(isLivescoreEnabled);
        m_subscription = m_useCase->observeValidatedBetSlip(id).sink(
            [this](const TombraSportsMyBetsUseCaseProtocol::Value& value) { m_values.push_back(value); });
    }

    std::shared_ptr<StubValidatedBetSlipRepository> m_slips = std::make_shared<StubValidatedBetSlipRepository>();
    std::shared_ptr<StubTombraSportsRepository> m_grids = std::make_shared<StubTombraSportsRepository>();
    std::shared_ptr<FakeLivescoreRepository> m_livescores = std::make_shared<FakeLivescoreRepository>();
    // Both subjects already hold a value when observed, yet the tests expect a single first value,
    // not one for each subject.
    platform::CurrentValueSubject<bool> m_offer{false};
    platform::CurrentValueSubject<bool> m_results{false};
    std::shared_ptr<TombraSportsMyBetsUseCase> m_useCase;
    platform::Cancellable m_subscription;
    std::vector<TombraSportsMyBetsUseCaseProtocol::Value> m_values;
};

TEST_F(TombraSportsMyBetsUseCaseTest, UnknownSlip_OneAbsentValueAndNoLiveScoreObservation) {
    m_slips->tombraSlips = {slipOf("other")};
    m_grids->grids[kDraw] = gridOf(std::nullopt);
    observe(true);
    // A download repeats the lookup, but a second absent value equals the first and is dropped.
    m_offer.send(true);
    ASSERT_EQ(m_values.size(), 1u);
    EXPECT_FALSE(m_values[0]);
    // Without a slip there is no draw to follow, even with the flag on.
    EXPECT_TRUE(m_livescores->draws.empty());
}

TEST_F(TombraSportsMyBetsUseCaseTest, Downloads_ReReadTheSlipAndDropUnchangedValues) {
    m_slips->tombraSlips = {slipOf("slip")};
    m_grids->grids[kDraw] = gridOf(std::nullopt);
    observe(false);
    ASSERT_EQ(m_values.size(), 1u);
    ASSERT_TRUE(m_values[0]);
    EXPECT_EQ(m_values[0]->grid.status, TombraSportsGridStatusDomainModel::open);
    EXPECT_FALSE(m_values[0]->livescores) << "the flag off attaches no scores";
    EXPECT_EQ(m_values[0]->tombraBets.at(0).summary.stake, 2);

    // Taken after subscribing, since the first value has already cost a read.
    const int reads = m_grids->gridReads;
    m_offer.send(true);
    EXPECT_EQ(m_grids->gridReads, reads + 1) << "each download reads the grid again";
    EXPECT_EQ(m_values.size(), 1u) << "an unchanged grid is not passed on";

    // Only statusRef changes, which is enough to make the value differ from the last one.
    m_grids->grids[kDraw] = gridOf(1);
    m_results.send(true);
    ASSERT_EQ(m_values.size(), 2u);
    EXPECT_EQ(m_values[1]->grid.status, TombraSportsGridStatusDomainModel::resulted);
    EXPECT_TRUE(m_livescores->draws.empty());
}

TEST_F(TombraSportsMyBetsUseCaseTest, MissingGrid_OneAbsentValueUntilADownloadBringsIt) {
    m_slips->tombraSlips = {slipOf("slip")};
    observe(false);
    m_offer.send(true);
    m_results.send(true);
    // Three lookups ran here, one on subscribing and one for each signal, and gave one value.
    ASSERT_EQ(m_values.size(), 1u) << "later absent values are duplicates";
    EXPECT_FALSE(m_values[0]);
    m_grids->grids[kDraw] = gridOf(std::nullopt);
    m_offer.send(true);
    ASSERT_EQ(m_values.size(), 2u);
    EXPECT_TRUE(m_values[1]);
    // The slip deleted later: absent again, which the screen ignores.
    m_slips->tombraSlips.clear();
    // The grid is still there, so the missing slip alone makes the value absent.
    m_results.send(true);
    ASSERT_EQ(m_values.size(), 3u);
    EXPECT_FALSE(m_values[2]);
}

TEST_F(TombraSportsMyBetsUseCaseTest, LiveScores_EmptyFirstThenEveryNodeChangeOfTheDraw) {
    m_slips->tombraSlips = {slipOf("slip")};
    m_grids->grids[kDraw] = gridOf(std::nullopt);
    observe(true);
    // The draw number comes from the slip, and the list shows that it was asked for once.
    EXPECT_EQ(m_livescores->draws, std::vector<std::int64_t>{kDraw});
    ASSERT_EQ(m_values.size(), 1u);
    ASSERT_TRUE(m_values[0] && m_values[0]->livescores);
    // Present but empty means that scores are followed and none has come yet. With the flag off
    // the field is absent instead.
    EXPECT_TRUE(m_values[0]->livescores->empty());

    LivescoreEventDataModel live;
    live.status = LivescoreEventStatus::live;
    live.liveScore = "1 - 0";
    live.chronoOrPeriod = "54'";
    live.winner = "1";
    m_livescores->scores.send({{5, live}});
    m_livescores->scores.send({{5, live}});
    // One first value plus two sends makes three, although both sends carry the same score.
    ASSERT_EQ(m_values.size(), 3u) << "every node change gives a value, even an unchanged one";
    const auto& score = m_values[2]->livescores->at(5);
    EXPECT_EQ(score.status, LivescoreEventStatus::live);
    EXPECT_EQ(score.liveScore, std::optional<std::string>("1 - 0"));
    EXPECT_EQ(score.chronoOrPeriod, std::optional<std::string>("54'"));
    EXPECT_EQ(score.winner, std::optional<std::string>("1"));

    // A download keeps the last scores on the slip read again.
    m_grids->grids[kDraw] = gridOf(1);
    m_results.send(true);
    // Had the new grid come with a cleared score map, the size below would be 0 instead of 1.
    ASSERT_EQ(m_values.size(), 4u);
    EXPECT_EQ(m_values[3]->grid.status, TombraSportsGridStatusDomainModel::resulted);
    EXPECT_EQ(m_values[3]->livescores->size(), 1u);
}

TEST_F(TombraSportsMyBetsUseCaseTest, Cancelling_EndsDownloadsAndLiveScores) {
    m_slips->tombraSlips = {slipOf("slip")};
    m_grids->grids[kDraw] = gridOf(std::nullopt);
    observe(true);
    // Cancelled before both signals, so the one value counted at the end is the first.
    m_subscription.cancel();
    m_grids->grids[kDraw] = gridOf(1);
    m_results.send(true);
    m_livescores->scores.send({});
    EXPECT_EQ(m_values.size(), 1u);
}

}  // namespace
}  // namespace quorva::test
