/*
 * Checks what the pool tracking repository sends to its two outlets, analytics and push messaging,
 * by calling it with recording fakes and reading back what they stored. Screen hits are compared
 * on level, chapters and page name, clicks as one ordered list. Some calls feed more than one
 * record: the play grid page also raises a push event, and the statistics click also sets a
 * tracker property. The tests need no waiting, since the records are read right after the calls.
 */
#include "app/Feature/TombraSports/Data/TombraSportsTrackingRepository.h"

#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorva::test {
namespace {

using Strings = std::vector<std::string>;

class TombraSportsTrackingRepositoryTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingAnalyticsDataSource> m_analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<RecordingBatchTrackingDataSource> m_batch = std::make_shared<RecordingBatchTrackingDataSource>();
    // Built from the two fakes above, so it has to stay declared after them.
    TombraSportsTrackingRepository m_repository{m_analytics, m_batch};
};

TEST_F(TombraSportsTrackingRepositoryTest, GeneratedCode_IsThePushEventLabelledWithTheGridTypeAndItsStake) {
    m_repository.trackGeneratedCode("tombrasports7", 12);
    // Comparing the whole list also proves that a single push event was sent. The stake travels as
    // a 64-bit integer, not as text.
    EXPECT_EQ(m_batch->events, (std::vector<RecordingBatchTrackingDataSource::Event>{
                                   {"generated_flashcode", "tombrasports7", {{"montant", platform::PushValue(std::int64_t{12})}}}}));
}

TEST_F(TombraSportsTrackingRepositoryTest, ScreenHits_CarryTheirSectionChaptersAndName) {
    struct Case {
        const char* name;
        // Wraps the call under test, so one loop can drive methods with different parameters.
        std::function<void(TombraSportsTrackingRepository&)> send;
        int level2;
        Strings chapters;
        std::string page;
    };
    // The order matters after the loop: validation stays last because its hit is the one still
    // recorded then, and the play grid has to be the first case that raises a push event.
    const Case cases[] = {
        {"open grids", [](auto& r) { r.trackOpenGridsPage(); }, 2, {"tombrasports", "grilles_ouvertes"}, "grilles_ouvertes"},
        {"play grid", [](auto& r) { r.trackPlayGridPage("loto7"); }, 2, {"tombrasports", "grilles_ouvertes"}, "loto7"},
        {"weights", [](auto& r) { r.trackQuickPickWeightPage(); }, 2, {"tombrasports", "flash"}, "pop_in_flash_quindo"},
        {"results", [](auto& r) { r.trackResultsAndReportsPage(); }, 2, {"tombrasports", "resultats_et_rapports"},
         "resultats_et_rapports"},
        {"estimator grid", [](auto& r) { r.trackReportEstimatorGridPage("loto7", "rapports_en_direct"); }, 2,
         {"tombrasports", "estimateur_de_rapport", "loto7"}, "rapports_en_direct"},
        {"my bets results", [](auto& r) { r.trackMyBetsResultsPage("loto7"); }, 3, {"bulletins", "mes_paris", "resultats"},
         "loto7"},
        {"validation", [](auto& r) { r.trackGridValidation({2, "loto7", 12, 1, 1}); }, 7,
         {"tombrasports", "mes_qr_codes", "grille"}, "tombrasports"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves one hit per case at index 0. The push events are not cleared and pile up over the
        // loop.
        m_analytics->screens.clear();
        c.send(m_repository);
        ASSERT_EQ(m_analytics->screens.size(), 1u);
        EXPECT_EQ(m_analytics->screens[0].level2, c.level2);
        EXPECT_EQ(m_analytics->screens[0].chapters, c.chapters);
        EXPECT_EQ(m_analytics->screens[0].name, c.page);
    }
    // Still the validation hit, the last one sent. The pointer-like access needs custom variables
    // to be present.
    EXPECT_EQ(m_analytics->screens[0].screenCustomVars->size(), 5u);
    // The play grid's page also goes to push messaging.
    EXPECT_EQ(m_batch->events.at(0).name, "visited_tombrasports_page");
    EXPECT_EQ(m_batch->events.at(0).label, "loto7");
}

TEST_F(TombraSportsTrackingRepositoryTest, Clicks_AreLevelSevenWithTheirChaptersAndName) {
    m_repository.trackGridClick("bouton_plus");
    m_repository.trackValidateClick();
    m_repository.trackQuickPickClick("weighted");
    // The flag picks the click name: false gives "estimer_mes_rapports", true gives
    // "actualiser_les_rapports". The second argument becomes the last chapter.
    m_repository.trackEstimateClick(false, "rapports_en_direct");
    m_repository.trackEstimateClick(true, "grilles_deja_jouees");
    m_repository.trackPlayThisGridClick("rapports_en_direct");
    m_repository.trackResultsFilterClick("date");
    m_repository.trackStatsPicto("loto7");
    using Click = RecordingAnalyticsDataSource::Click;
    // One ordered comparison, so an extra, missing or swapped click fails as well.
    EXPECT_EQ(m_analytics->clicks,
              (std::vector<Click>{{{"tombrasports", "grille"}, 7, "bouton_plus"},
                                  {{"tombrasports", "grille", "valider"}, 7, "actif"},
                                  {{"tombrasports", "grille", "flash"}, 7, "weighted"},
                                  {{"tombrasports", "estimateur_de_rapport", "rapports_en_direct"}, 7, "estimer_mes_rapports"},
                                  {{"tombrasports", "estimateur_de_rapport", "grilles_deja_jouees"}, 7, "actualiser_les_rapports"},
                                  {{"tombrasports", "estimateur_de_rapport", "rapports_en_direct"}, 7, "jouer_cette_grille"},
                                  {{"tombrasports", "filtre"}, 7, "date"},
                                  {{"tombrasports", "grille"}, 7, "picto_statistiques"}}));
    // The grid type given to trackStatsPicto ends up here as a property, while its click carries a
    // fixed name.
    EXPECT_EQ(m_analytics->trackerProperties,
              (std::vector<std::map<std::string, std::string>>{{{"type_de_grille_tombrasports", "loto7"}}}));
}

}  // namespace
}  // namespace quorva::test
