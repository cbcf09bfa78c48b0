/*
 * Checks what the tracking repository hands to its analytics data source, with a recording fake
 * standing in for the real one. The first test sends one page of mixed slips and compares the
 * single batch of impressions, entry by entry and in slip order, with the expected labels. The
 * second checks how free text is folded, then how a click name is built from folded texts.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/MyBetsTrackingRepository.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/app/Feature/Deruv/MyBetsFeature/Presentation/MyBetsSlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(MyBetsTrackingRepository, ImpressionLabels_BySlipKindAndResult) {
    auto analytics = std::make_shared<RecordingAnalyticsDataSource>();
    MyBetsTrackingRepository repository(analytics);
    auto resultedPool = poolSlip("p2", 2);
    // A present date is enough, even a default-constructed one: it turns the creation from "pari
    // en attente" into "grille resultee" and leaves the fraction at 0/1.
    resultedPool.resultedDate = platform::Date{};
    repository.trackMyBetsPage(
        {base(oddsSlip("s", BetListType::single, {oddsBet("a", OutcomeResult::won), oddsBet("bb", OutcomeResult::lost)})),
         base(oddsSlip("c", BetListType::combined, {oddsBet("a", OutcomeResult::lost)})),
         base(boostedSlip("b", {boostedBet("a", OutcomeResult::won), boostedBet("bb"), boostedBet("ccc")})),
         base(poolSlip("p", 2)), base(resultedPool)});
    ASSERT_EQ(analytics->screens.size(), 1u);
    EXPECT_EQ(analytics->screens.front().name, "mes_paris");
    ASSERT_EQ(analytics->impressions.size(), 1u);
    const auto& sent = analytics->impressions.front();
    // The fraction is won bets over all bets: one won and two waiting give 1/3. One win makes a
    // single slip "pari gagnant" despite its lost bet, whereas the boosted slip still waits while
    // two of its bets have no result.
    const std::vector<std::tuple<std::string, std::string, std::string>> expected{
        {"pari gagnant", "simple", "1/2"},
        {"pari perdant", "combine", "0/1"},
        {"pari en attente", "cotes_boostees", "1/3"},
        {"pari en attente", "tombra7", "0/1"},
        {"grille resultee", "tombra7", "0/1"}};
    // Stops here on a mismatch, because the loop indexes expected by the positions of sent.
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].campaignId, "mes_paris");
        EXPECT_EQ(sent[i].creation, std::get<0>(expected[i]));
        EXPECT_EQ(sent[i].variant, std::get<1>(expected[i]));
        EXPECT_EQ(sent[i].format, std::get<2>(expected[i]));
    }
}

TEST(MyBetsTrackingRepository, ErrorTextsAreFoldedWithSeparatorsAsUnderscores) {
    EXPECT_EQ(MyBetsTrackingRepository::normalized("Résultat en attente"), "resultat_en_attente");
    EXPECT_EQ(MyBetsTrackingRepository::normalized("Ce pari n’est pas fini!"), "ce_pari_n_est_pas_fini_");
    // The comma and the spaces are replaced, while the euro sign, slash, dot, colon and tilde pass
    // through.
    EXPECT_EQ(MyBetsTrackingRepository::normalized("2,50 € / 3.5:x~y"), "2_50_€_/_3.5:x~y");
    auto analytics = std::make_shared<RecordingAnalyticsDataSource>();
    // Each text is folded on its own before the colons join them. The repository is a temporary,
    // and the click outlives it in the shared recorder.
    MyBetsTrackingRepository(analytics).trackBetShareErrorClick("Pari annulé", "Fermer");
    ASSERT_EQ(analytics->clicks.size(), 1u);
    EXPECT_EQ(analytics->clicks.front().name, "erreur:pari_annule:fermer");
    EXPECT_EQ(analytics->clicks.front().level2, 6);
}

}  // namespace
}  // namespace quorva::test
