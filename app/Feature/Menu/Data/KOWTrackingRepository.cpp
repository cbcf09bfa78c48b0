/*
 * Builds the screen and click hits of the winnings transfer and sends each at once. Texts shown to
 * the player pass through AnalyticsLabel::cleaned first, while the fixed chapter names are sent as
 * they are.
 */
#include "app/Feature/Menu/Data/KOWTrackingRepository.h"

#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"

namespace quorva {

namespace {

constexpr const char* kChapter = "kowlet";
constexpr const char* kImportSuccess = "importation_reussie";
constexpr const char* kError = "erreur";

// Sets the page type that both screen hits need, so neither can be sent without one.
AnalyticsScreenDataModel screen(int level2, std::vector<std::string> chapters, std::string name, const char* pageType) {
    AnalyticsScreenDataModel model(level2, std::move(chapters), std::move(name));
    model.appCustomVars[AnalyticsAppCustomVar::pageType] = pageType;
    return model;
}

}  // namespace

void KOWTrackingRepository::trackImportSuccess() {
    m_analyticsDataSource->sendScreen(screen(5, {kChapter}, kImportSuccess, "informations"));
}

void KOWTrackingRepository::trackPopupClick(const std::string& label) {
    m_analyticsDataSource->sendClick({kChapter, kImportSuccess}, 7, AnalyticsLabel::cleaned(label));
}

void KOWTrackingRepository::trackError(const std::string& message) {
    m_analyticsDataSource->sendScreen(screen(6, {kChapter, kError}, AnalyticsLabel::cleaned(message), "erreurs"));
}

void KOWTrackingRepository::trackErrorPopupClick(const std::string& error, const std::string& label) {
    // The cleaned error becomes the third chapter, so the click sits under the same path as the
    // screen sent by trackError: "kowlet", "erreur", then the message.
    m_analyticsDataSource->sendClick({kChapter, kError, AnalyticsLabel::cleaned(error)}, 7,
                                     AnalyticsLabel::cleaned(label));
}

}  // namespace quorva
