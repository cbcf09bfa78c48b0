/*
 * Translates what happens on the scan screens into analytics pages, clicks and push events with
 * fixed labels. Screens and clicks go to the analytics source, while opening the scanner and
 * getting a result also send a push event. Result labels come from one table, so both channels
 * describe the same status. The methods keep no state between calls.
 */
#include "app/Feature/Scan/Data/ScanTrackingRepository.h"

#include <utility>

namespace quorva {

namespace {

constexpr int kLevel2 = 4;
// Used only for capture errors; the other hits use the level above.
constexpr int kErrorLevel2 = 6;
constexpr const char* kChapter = "scanner";
constexpr const char* kPageType = "resultats";
constexpr const char* kAuthorizationPage = "autorisation_acces_appareil_photo";
// Names the authorization page once access has been refused, so that the two variants are counted
// apart.
constexpr const char* kRefusedAuthorizationPage = "autorisation_acces_appareil_photo_bis";

// The result's analytics label and its push event label.
std::pair<const char*, const char*> labels(ScannedWagerStatus::Kind kind) {
    using Kind = ScannedWagerStatus::Kind;
    // The analytics label differs for each result, while the push label is coarser: both wins give
    // gagnant, and expired, canceled, wrong ticket and error all give autre.
    switch (kind) {
        case Kind::win: return {"recu_gagnant_avec_affichage_gain", "gagnant"};
        case Kind::winWithNoGain: return {"recu_gagnant_sans_affichage_gain", "gagnant"};
        case Kind::lose: return {"recu_perdant", "perdant"};
        case Kind::expired: return {"recu_expire", "autre"};
        case Kind::canceled: return {"recu_annule", "autre"};
        case Kind::ongoing: return {"recu_en_attente", "en_cours"};
        case Kind::wrongTicket: return {"recu_en_erreur_ticket_tombra", "autre"};
        case Kind::error: return {"recu_en_erreur_service", "autre"};
    }
    // Reached only by a value outside the listed kinds, which is then reported like a service
    // error.
    return {"recu_en_erreur_service", "autre"};
}

}  // namespace

ScanTrackingRepository::ScanTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                                               std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
    : m_analyticsDataSource(std::move(analyticsDataSource)), m_batchDataSource(std::move(batchDataSource)) {}

void ScanTrackingRepository::trackCameraAuthorizationScreen(bool isRefused) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        kLevel2, {kChapter}, isRefused ? kRefusedAuthorizationPage : kAuthorizationPage, std::nullopt, kPageType));
}

void ScanTrackingRepository::trackScannerScreen() {
    // The scanner's own page has the same name as its chapter.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kLevel2, {kChapter}, kChapter, std::nullopt, kPageType));
    m_batchDataSource->trackEvent("visited_page", std::string("scan"));
}

void ScanTrackingRepository::trackScannedWager(const ScannedWagerStatus& status) {
    const auto [wagerType, eventLabel] = labels(status.kind);
    AnalyticsScreenDataModel screen(kLevel2, {kChapter}, kChapter, std::nullopt, kPageType);
    // A result is sent under the same page name as the scanner itself, so this variable is what
    // tells them apart. A canceled receipt, for example, sends recu_annule here and autre as the
    // push label.
    screen.appCustomVars[AnalyticsAppCustomVar::wagerType] = wagerType;
    m_analyticsDataSource->sendScreen(screen);
    m_batchDataSource->trackEvent("scanned_code", std::string(eventLabel));
}

void ScanTrackingRepository::trackCaptureError(const std::string& message) {
    // The message takes the place of the page name, under an error chapter followed by the
    // scanner's, so each distinct message counts as its own page. No push event is sent.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kErrorLevel2, {"erreur", kChapter}, message));
}

// The click's chapters repeat the page name that the screen hit used for the same flag, so clicks
// can be matched to their screen. The last label is the button: parametres after a refusal,
// continuer before.
void ScanTrackingRepository::trackCameraAuthorizationClick(bool isRefused) {
    m_analyticsDataSource->sendClick({kChapter, isRefused ? kRefusedAuthorizationPage : kAuthorizationPage}, kLevel2,
                                     isRefused ? "parametres" : "continuer");
}

}  // namespace quorva
