/*
 * Turns actions on favourites and market-type filters into analytics screens and clicks, and hands
 * each one to the analytics data source. The enum pages are first turned into their report texts
 * by trackingText. Custom values are sent as a list whose order carries the meaning, so a value
 * that does not apply is sent as an empty string rather than left out. Nothing is kept between
 * calls.
 */
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsTrackingRepository.h"

#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"

namespace quorva {

namespace {

// Used both as a page name and as a custom value, so a change here alters the page hit, the
// removal hits and the filter hits together.
constexpr const char* kFavoritesPage = "mes_favoris";
constexpr const char* kFavoritesPageType = "favoris";
constexpr const char* kFilterPageType = "filtre";

using Values = std::vector<AnalyticsCustomValue>;

}  // namespace

// The switch has no default, so a compiler can warn when a new page gets no text.
std::string trackingText(FavoriteEventsTrackingPage page) {
    switch (page) {
        case FavoriteEventsTrackingPage::home: return "homepage";
        case FavoriteEventsTrackingPage::openBets: return "paris_ouverts";
        case FavoriteEventsTrackingPage::sport: return "page_sport";
        case FavoriteEventsTrackingPage::competition: return "page_competition";
        case FavoriteEventsTrackingPage::match: return "page_match";
        case FavoriteEventsTrackingPage::favorites: return kFavoritesPage;
    }
    // Reached only by a value outside the enum; it keeps the function from ending without a
    // return.
    return "";
}

std::string trackingText(MarketTypeFilterTrackingPage page) {
    switch (page) {
        case MarketTypeFilterTrackingPage::sport: return "page_sport";
        case MarketTypeFilterTrackingPage::competition: return "page_competition";
        case MarketTypeFilterTrackingPage::favorites: return kFavoritesPage;
    }
    return "";
}

// The count is the only custom value; zero is sent like any other number.
void FavoriteEventsTrackingRepository::trackFavoriteEventsPage(std::int64_t count) {
    m_analyticsDataSource->sendScreen(
        AnalyticsScreenDataModel(2, {}, kFavoritesPage, Values{count}, std::string(kFavoritesPageType)));
}

// Adding and removing differ only in the page name. An add on the match page sends "ajout_favoris"
// with the values "page_match", sport, competition, event. Sport and competition are also passed
// on their own, after the page type.
void FavoriteEventsTrackingRepository::trackFavoriteEvent(const EventInformationsModel& event,
                                                          FavoriteEventsTrackingPage page, bool isAdded) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        7, {}, isAdded ? "ajout_favoris" : "retrait_favoris",
        Values{trackingText(page), event.sportName, event.competitionName, event.eventName},
        std::string(kFavoritesPageType), event.sportName, event.competitionName));
}

// Has one value more than trackFavoriteEvent: the second tells a delete-all from a single removal
// and is empty for the latter. Sport, competition and event are therefore values three to five
// here, but two to four there.
void FavoriteEventsTrackingRepository::trackRemoveFromFavoritesPage(const EventInformationsModel& event,
                                                                    bool isDeleteAll) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        7, {}, "retrait_favoris",
        Values{std::string(kFavoritesPage), std::string(isDeleteAll ? "supprimer_tous_favoris" : ""), event.sportName,
               event.competitionName, event.eventName},
        std::string(kFavoritesPageType), event.sportName, event.competitionName));
}

void FavoriteEventsTrackingRepository::trackDeleteAllClick() {
    m_analyticsDataSource->sendClick({kFavoritesPage}, 7, "supprimer_tous_favoris");
}

void FavoriteEventsTrackingRepository::trackDeleteAllConfirmationPage() {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(2, {kFavoritesPage}, "confirmation_suppression",
                                                               std::nullopt, std::string(kFavoritesPageType)));
}

void FavoriteEventsTrackingRepository::trackDeleteAllConfirmationClick(const std::string& buttonTitle) {
    // The title is the text shown on the button, so it is cleaned before it becomes a label.
    m_analyticsDataSource->sendClick({kFavoritesPage, "confirmation_suppression"}, 7,
                                     AnalyticsLabel::cleaned(buttonTitle));
}

void FavoriteEventsTrackingRepository::trackMarketTypeFilterOpening(MarketTypeFilterTrackingPage page) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(7, {}, "filtrer_les_types_de_paris",
                                                               Values{trackingText(page)}, std::string(kFilterPageType)));
}

// Sends five values, with the second and third empty so that the page stays fourth and the way of
// filtering fifth. Without a title, outside the pop-in, they are "tous_les_paris", "", "",
// "mes_favoris", "acces_rapide". A title that is present but empty is sent as it is.
void FavoriteEventsTrackingRepository::trackMarketFilter(const std::optional<std::string>& title, bool isPopIn) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        7, {}, "filtre_market",
        Values{title.value_or("tous_les_paris"), std::string(), std::string(), std::string(kFavoritesPage),
               std::string(isPopIn ? "pop_in" : "acces_rapide")},
        std::string(kFilterPageType)));
}

}  // namespace quorva
