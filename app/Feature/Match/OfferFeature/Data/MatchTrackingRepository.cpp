/*
 * Turns events of the match page into analytics hits and passes them to one data source, either as
 * a screen or as a click. The methods keep no state between calls, so they can be called in any
 * order. Titles and labels that come from the caller go through AnalyticsLabel::cleaned, while the
 * fixed French labels are sent as written; reports read these exact strings, so changing one
 * starts a new label.
 */
#include "app/Feature/Match/OfferFeature/Data/MatchTrackingRepository.h"

#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"

namespace quorva {

namespace {

// Sent with the match page and with its forum page.
constexpr int kPageLevel = 2;
constexpr int kExplanationLevel = 5;
// Sent with what the player does, whether the hit goes out as a screen (favourite, filter) or as a
// click (tooltip, section).
constexpr int kActionLevel = 7;
// Serves both as the page's own name and as the first chapter of the hits below it, so a change
// here moves them all.
constexpr const char* kMatchPage = "page_match";
constexpr const char* kTooltipChapter = "tooltip_market";

}  // namespace

void MatchTrackingRepository::trackMatchPage(const std::string& sport, const std::string& competition,
                                             const std::string& event, std::int64_t favoriteMarketTypeCount) {
    // The braces make a list of one value holding the count: 3 favourites send the single value 3.
    // Parentheses would read the count as the list's size.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        kPageLevel, {}, kMatchPage, std::vector<AnalyticsCustomValue>{favoriteMarketTypeCount}, std::nullopt, sport,
        competition, event));
}

void MatchTrackingRepository::trackFavoriteMarket(bool isFavorite, const std::string& marketTitle,
                                                  const std::string& sport, const std::string& competition,
                                                  const std::string& event) {
    // Adding and removing differ in the hit's name alone; the market's title travels as the custom
    // value.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        kActionLevel, {}, isFavorite ? "ajout_market_favori" : "retrait_market_favori",
        std::vector<AnalyticsCustomValue>{AnalyticsLabel::cleaned(marketTitle)}, std::string(kMatchPage), sport,
        competition, event));
}

void MatchTrackingRepository::trackMarketGroupFilter(const std::string& label) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        kActionLevel, {}, "filtre_grouping_market", std::vector<AnalyticsCustomValue>{AnalyticsLabel::cleaned(label)},
        std::string("filtre")));
}

void MatchTrackingRepository::trackTooltipPage() {
    // The chapters place this page under the match page's tooltip, the same pair that the two
    // tooltip clicks use.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kExplanationLevel, {kMatchPage, kTooltipChapter},
                                                               "explications", std::nullopt,
                                                               std::string("informations")));
}

void MatchTrackingRepository::trackTooltipClick(const std::string& marketTitle) {
    m_analyticsDataSource->sendClick({kMatchPage, kTooltipChapter}, kActionLevel, AnalyticsLabel::cleaned(marketTitle));
}

void MatchTrackingRepository::trackTooltipClose() {
    m_analyticsDataSource->sendClick({kMatchPage, kTooltipChapter}, kActionLevel, "fermer");
}

void MatchTrackingRepository::trackSectionToggle(bool isExpanded) {
    m_analyticsDataSource->sendClick({kMatchPage}, kActionLevel, isExpanded ? "afficher_plus" : "reduire");
}

void MatchTrackingRepository::trackForumPage(const WidgetTrackingInfo& trackingInfo) {
    // The match page is the chapter here, so the forum is counted below it and not as a page of
    // its own level of names.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kPageLevel, {kMatchPage}, "forum", std::nullopt,
                                                               std::nullopt, trackingInfo.sport,
                                                               trackingInfo.competition, trackingInfo.event));
}

}  // namespace quorva
