// The share hits: the ten values of each kind of slip, absent ones kept in their place, and the
// screen and share pages built from the same values, sent through the tracking use case.
#include "app/Feature/Deruv/BetShareFeature/Data/BetShareTrackingRepository.h"
#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingUseCase.h"

#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Values = std::vector<AnalyticsCustomValue>;
// A default-built value marks an empty place. Leaving the place out instead would shift the later
// values, as their meaning depends on their position.
const AnalyticsCustomValue kAbsent;

BaseValidatedBetSlipDomainModel combinedBoosted() {
    auto slip = oddsSlipModel("c", {oddsBet("a", 1, OutcomeResult::won), oddsBet("b", 2, OutcomeResult::won)});
    slip.combinedStake = 10;
    slip.totalWinnings = 250.5;
    // The percentage, then the amount, which end up as the ninth and tenth values. The third
    // member, "grid", doesn't appear among them.
    slip.combinedBoost = CombinedBoostDomainModel{10.0, 12.5, "grid"};
    return {slip};
}

// Each bet stakes 3 and wins 5.7, so the expected stake is three times the number of bets: 6 for
// two, 9 for three. Ids and event numbers follow the index to keep the bets distinct.
BaseValidatedBetSlipDomainModel singleOf(std::int64_t bets) {
    std::vector<OddsBettingValidatedBetDomainModel> list;
    for (std::int64_t i = 0; i < bets; ++i) {
        auto bet = oddsBet("s" + std::to_string(i), i + 1, OutcomeResult::won);
        bet.stake = 3;
        bet.winnings = 5.7;
        list.push_back(bet);
    }
    auto slip = oddsSlipModel("s", list, BetListType::single);
    slip.totalWinnings = 5.7 * static_cast<double>(bets);
    return {slip};
}

// No stake is set here; the expected stake of 2 comes from the sample bet.
BaseValidatedBetSlipDomainModel boosted() {
    BoostedOddsValidatedBetSlipDomainModel slip;
    slip.id = "bo";
    slip.betList = {boostedBetModel("x", 1, OutcomeResult::won)};
    slip.totalWinnings = 9.5;
    return {slip};
}

BaseValidatedBetSlipDomainModel multipleWithBoostWithoutPercentage() {
    auto slip = oddsSlipModel("m", {oddsBet("a", 1), oddsBet("b", 2), oddsBet("c", 3)}, BetListType::multiple);
    slip.multipleTotalStake = 6;
    slip.totalWinnings = 40.0;
    // The boost has an amount but no percentage. The ninth place must then stay empty while the
    // amount keeps the tenth, and the boost label is still sent.
    slip.combinedBoost = CombinedBoostDomainModel{std::nullopt, 3.25, std::nullopt};
    return {slip};
}

TEST(BetShareTracking, EachSlipGivesItsTenValues) {
    struct Case {
        const char* name;
        BaseValidatedBetSlipDomainModel slip;
        BetShareStatus status;
        Values values;
    };
    // The order is result, size of the win, kind of slip, number of bets, stake, winnings, a place
    // empty in all six cases, then the boost's label, percentage and amount. Integers are spelled
    // as std::int64_t because a value's type counts in the comparison as well as its number.
    // Winnings are left out for a light win and a lost slip even though the slip has a total, 11.4
    // for singleOf(2), but a slip in progress does send its 40.
    const std::vector<Case> cases = {
        {"combined with boost, big win", combinedBoosted(), BetShareStatus::winHigh,
         {std::string("gagne"), std::string("big_win"), std::string("combine"), std::int64_t{2}, std::int64_t{10}, 250.5,
          kAbsent, std::string("combibooste"), 10.0, 12.5}},
        {"single won without real gain", singleOf(2), BetShareStatus::winLight,
         {std::string("gagne_sans_gain_reel"), std::string("small_win"), std::string("simple"), std::int64_t{2},
          std::int64_t{6}, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent}},
        {"single middle win", singleOf(1), BetShareStatus::winMedium,
         {std::string("gagne"), std::string("middle_win"), std::string("simple"), std::int64_t{1}, std::int64_t{3}, 5.7,
          kAbsent, kAbsent, kAbsent, kAbsent}},
        {"boosted odds", boosted(), BetShareStatus::winLow,
         {std::string("gagne"), std::string("small_win"), std::string("combi_bonus"), std::int64_t{1}, std::int64_t{2}, 9.5,
          kAbsent, kAbsent, kAbsent, kAbsent}},
        {"multiple in progress, boost without percentage", multipleWithBoostWithoutPercentage(), BetShareStatus::inProgress,
         {std::string("en_cours"), std::string("processing"), std::string("multiple"), std::int64_t{3}, std::int64_t{6},
          40.0, kAbsent, std::string("combibooste"), kAbsent, 3.25}},
        {"lost", singleOf(3), BetShareStatus::lost,
         {std::string("perdu"), std::string("lose"), std::string("simple"), std::int64_t{3}, std::int64_t{9}, kAbsent,
          kAbsent, kAbsent, kAbsent, kAbsent}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result words follow the status passed in, not the bets: the "lost" case is built
        // from won bets and still gives "perdu" and "lose". Callers must therefore pass the status
        // that belongs to the slip.
        EXPECT_EQ(BetShareTrackingModel::make(c.slip, c.status).screenCustomVars(), c.values);
    }
}

TEST(BetShareTracking, TheShareSendsTheScreenValuesUnderItsOwnNameWithoutAPushEvent) {
    // The test keeps its own pointers to the recorders, to read what the repository sent after the
    // use case has passed it on.
    auto analytics = std::make_shared<RecordingAnalyticsDataSource>();
    auto batch = std::make_shared<RecordingBatchTrackingDataSource>();
    // Through the use case, as the presenters send them.
    BetShareTrackingUseCase useCase(std::make_shared<BetShareTrackingRepository>(analytics, batch));
    const auto tracking = BetShareTrackingModel::make(combinedBoosted(), BetShareStatus::winHigh);

    // The calls run in this order because the checks below read the recorded screens by index.
    useCase.trackBetShareScreen(tracking);
    useCase.trackBetShareShare(tracking);

    const std::vector<std::string> chapters{"bulletins", "mes_paris", "betshare"};
    ASSERT_EQ(analytics->screens.size(), 2u);
    // The two pages share the level, the chapters and the values; the page name alone tells a view
    // from a share.
    EXPECT_EQ(analytics->screens[0], AnalyticsScreenDataModel(3, chapters, "detail_du_pari", tracking.screenCustomVars()));
    EXPECT_EQ(analytics->screens[1], AnalyticsScreenDataModel(3, chapters, "pari_partage", tracking.screenCustomVars()));
    // Two hits but a single event: the share adds a page for analytics and nothing for push
    // messaging.
    ASSERT_EQ(batch->events.size(), 1u);
    EXPECT_EQ(batch->events[0].name, "visited_page");
    EXPECT_EQ(batch->events[0].label, "betshare");
}

TEST(BetShareTracking, APoolGameSlipSendsItsSevenValuesOnBothPages) {
    auto analytics = std::make_shared<RecordingAnalyticsDataSource>();
    auto batch = std::make_shared<RecordingBatchTrackingDataSource>();
    // Through the use case, as the presenters send them.
    BetShareTrackingUseCase useCase(std::make_shared<BetShareTrackingRepository>(analytics, batch));
    // The number and the score text land in the fifth and seventh places; state and visual are
    // separate words, "perdu" and "tombrasports_lose".
    const TombraSportsBetShareTrackingModel lost{TombraSportsBetShareTrackingModel::State::lost,
                                                 TombraSportsBetShareTrackingModel::Visual::lost, "tombra15", 4, "9/15"};
    const TombraSportsBetShareTrackingModel won{TombraSportsBetShareTrackingModel::State::win,
                                                TombraSportsBetShareTrackingModel::Visual::win, "tombra7", 2, "7/7"};

    // A lost slip goes to the screen and a won one to the share, so values sent to the wrong page
    // would show up in the comparison.
    useCase.trackTombraSportsBetShareScreen(lost);
    useCase.trackTombraSportsBetShareShare(won);

    const std::vector<std::string> chapters{"bulletins", "mes_paris", "betshare"};
    // The fourth and sixth places hold empty strings, which are values that get sent, unlike the
    // absent ones in the hits of the other slips. Replacing them with kAbsent would break the
    // equality.
    const Values lostValues{std::string("perdu"), std::string("tombrasports_lose"), std::string("tombra15"), std::string(),
                            std::int64_t{4}, std::string(), std::string("9/15")};
    const Values wonValues{std::string("gagne"), std::string("tombrasports_win"), std::string("tombra7"), std::string(),
                           std::int64_t{2}, std::string(), std::string("7/7")};
    ASSERT_EQ(analytics->screens.size(), 2u);
    EXPECT_EQ(analytics->screens[0], AnalyticsScreenDataModel(3, chapters, "detail_du_pari", lostValues));
    EXPECT_EQ(analytics->screens[1], AnalyticsScreenDataModel(3, chapters, "pari_partage", wonValues));
    // Only the screen tells push messaging of the visit.
    ASSERT_EQ(batch->events.size(), 1u);
    EXPECT_EQ(batch->events[0].name, "visited_page");
    EXPECT_EQ(batch->events[0].label, "betshare");
}

}  // namespace
}  // namespace quorva::test
