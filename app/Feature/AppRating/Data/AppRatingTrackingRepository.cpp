/*
 * Turns the steps of the rating flow into analytics hits. Each public method only picks a name;
 * sendScreen and sendClick add the shared chapter and section, so these are set in one place for
 * the whole flow.
 */
#include "app/Feature/AppRating/Data/AppRatingTrackingRepository.h"

namespace quorva {

AppRatingTrackingRepository::AppRatingTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
    : m_analyticsDataSource(std::move(analyticsDataSource)) {}

void AppRatingTrackingRepository::sendScreen(const char* name) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kLevel2, {kChapter}, name));
}

// The click call takes the chapter list before the section, the reverse of the screen model above.
void AppRatingTrackingRepository::sendClick(const char* name) {
    m_analyticsDataSource->sendClick({kChapter}, kLevel2, name);
}

void AppRatingTrackingRepository::trackRatingPopupDisplayed() { sendScreen("popup_notation"); }
void AppRatingTrackingRepository::trackSuggestionsDisplayed() { sendScreen("vos_suggestions"); }
void AppRatingTrackingRepository::trackYesClick() { sendClick("oui"); }
void AppRatingTrackingRepository::trackNoClick() { sendClick("non"); }
void AppRatingTrackingRepository::trackLaterClick() { sendClick("plus_tard"); }
void AppRatingTrackingRepository::trackCancelClick() { sendClick("annuler"); }
void AppRatingTrackingRepository::trackSendClick() { sendClick("envoyer"); }

}  // namespace quorva
