#include "app/Feature/Menu/Domain/KOWTrackingUseCase.h"

#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"

namespace quorva {

namespace {

constexpr const char* kChapter = "kowlet";
constexpr const char* kImportSuccess = "importation_reussie";
constexpr const char* kError = "erreur";

AnalyticsScreenDataModel screen(int level2, std::vector<std::string> chapters, std::string name, const char* pageType) {
    AnalyticsScreenDataModel model(level2, std::move(chapters), std::move(name));
    model.appCustomVars[AnalyticsAppCustomVar::pageType] = pageType;
    return model;
}

}  // namespace

void KOWTrackingUseCase::trackImportSuccess() {
    m_analyticsDataSource->sendScreen(screen(5, {kChapter}, kImportSuccess, "informations"));
}

void KOWTrackingUseCase::trackPopupClick(const std::string& buttonTitle) {
    m_analyticsDataSource->sendClick({kChapter, kImportSuccess}, 7, AnalyticsLabel::cleaned(buttonTitle));
}

void KOWTrackingUseCase::trackErrorPage(const std::string& errorText) {
    m_analyticsDataSource->sendScreen(screen(6, {kChapter, kError}, AnalyticsLabel::cleaned(errorText), "erreurs"));
}

void KOWTrackingUseCase::trackErrorPopupClick(const std::string& errorText, const std::string& buttonTitle) {
    m_analyticsDataSource->sendClick({kChapter, kError, AnalyticsLabel::cleaned(errorText)}, 7,
                                     AnalyticsLabel::cleaned(buttonTitle));
}

}  // namespace quorva
