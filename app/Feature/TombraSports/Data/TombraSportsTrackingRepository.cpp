/*
 * Turns the pool game's pages, clicks and events into calls to the analytics and push data
 * sources. Most methods only choose chapters and a name, then go through the screen or click
 * helper, which adds the level. Grid validation, the statistics icon and generated codes need more
 * than the helpers offer and call a data source directly. The literal texts are what the reports
 * are grouped by, so rewording one splits its history.
 */
#include "app/Feature/TombraSports/Data/TombraSportsTrackingRepository.h"

namespace quorva {

namespace {

constexpr const char* kGame = "tombrasports";
constexpr const char* kOpenGrids = "grilles_ouvertes";
constexpr const char* kResults = "resultats_et_rapports";
constexpr const char* kEstimator = "estimateur_de_rapport";
constexpr const char* kGrid = "grille";
constexpr int kPageLevel2 = 2;
// Shared by the click helper and by the grid validation, which is sent as a screen.
constexpr int kClickLevel2 = 7;

}  // namespace

// The chapters are taken by value so that they can be moved into the model without another copy.
void TombraSportsTrackingRepository::screen(std::vector<std::string> chapters, const std::string& name, int level2) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(level2, std::move(chapters), name));
}

void TombraSportsTrackingRepository::click(std::vector<std::string> chapters, const std::string& name) {
    m_analyticsDataSource->sendClick(chapters, kClickLevel2, name);
}

void TombraSportsTrackingRepository::trackOpenGridsPage() { screen({kGame, kOpenGrids}, kOpenGrids); }

void TombraSportsTrackingRepository::trackPlayGridPage(const std::string& typeDeeplink) {
    screen({kGame, kOpenGrids}, typeDeeplink);
    // Opening a grid to play is reported twice, as an analytics page and as a push event, both
    // with the type's deeplink.
    m_batchDataSource->trackEvent("visited_tombrasports_page", typeDeeplink);
}

void TombraSportsTrackingRepository::trackQuickPickWeightPage() { screen({kGame, "flash"}, "pop_in_flash_quindo"); }

void TombraSportsTrackingRepository::trackResultsAndReportsPage() { screen({kGame, kResults}, kResults); }

void TombraSportsTrackingRepository::trackResultedGridPage(const std::string& name) { screen({kGame, kResults}, name); }

void TombraSportsTrackingRepository::trackReportEstimatorPage() { screen({kGame, kEstimator}, kEstimator); }

void TombraSportsTrackingRepository::trackReportEstimatorGridPage(const std::string& typeDeeplink,
                                                                  const std::string& name) {
    // The type is a chapter here, not the page name, so the pages of one grid type sit together
    // under the estimator.
    screen({kGame, kEstimator, typeDeeplink}, name);
}

void TombraSportsTrackingRepository::trackGridValidation(const TombraSportsGridValidationTrackingModel& model) {
    // The values carry no names, only positions: keep this order, with stake third and doubles
    // before triples.
    std::vector<AnalyticsCustomValue> values{model.betsCount, model.gridType, model.totalStake, model.doublesCount,
                                             model.triplesCount};
    // Built directly because the screen helper has no parameter for custom values.
    m_analyticsDataSource->sendScreen(
        AnalyticsScreenDataModel(kClickLevel2, {kGame, "mes_qr_codes", kGrid}, kGame, std::move(values)));
}

void TombraSportsTrackingRepository::trackMyBetsResultsPage(const std::string& name) {
    // Level 3 replaces the default of 2, and the chapters start from the slips and not from the
    // game.
    screen({"bulletins", "mes_paris", "resultats"}, name, 3);
}

void TombraSportsTrackingRepository::trackGridClick(const std::string& name) { click({kGame, kGrid}, name); }

void TombraSportsTrackingRepository::trackValidateClick() { click({kGame, kGrid, "valider"}, "actif"); }

void TombraSportsTrackingRepository::trackQuickPickClick(const std::string& name) { click({kGame, kGrid, "flash"}, name); }

void TombraSportsTrackingRepository::trackEstimateClick(bool isRefresh, const std::string& state) {
    // The state is the last chapter and the flag picks the name: a refresh in state "s" sends
    // tombrasports, estimateur_de_rapport, s with actualiser_les_rapports.
    click({kGame, kEstimator, state}, isRefresh ? "actualiser_les_rapports" : "estimer_mes_rapports");
}

void TombraSportsTrackingRepository::trackPlayThisGridClick(const std::string& state) {
    click({kGame, kEstimator, state}, "jouer_cette_grille");
}

void TombraSportsTrackingRepository::trackStatsPicto(const std::string& gridType) {
    // Set before the click, so the grid type is already in place when the click is sent.
    m_analyticsDataSource->setTrackerProperties({{"type_de_grille_tombrasports", gridType}});
    click({kGame, kGrid}, "picto_statistiques");
}

void TombraSportsTrackingRepository::trackResultsFilterClick(const std::string& name) { click({kGame, "filtre"}, name); }

void TombraSportsTrackingRepository::trackGeneratedCode(const std::string& typeDeeplink, std::int64_t totalStake) {
    // Goes to push messaging only. The stake is passed on as received, with no conversion of its
    // unit.
    m_batchDataSource->trackEvent("generated_flashcode", typeDeeplink, {{"montant", platform::PushValue(totalStake)}});
}

}  // namespace quorva
