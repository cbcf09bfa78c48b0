/*
 * Turns the sports tab's visits and filter actions into analytics screens and push events. Page
 * methods send a screen and also notify the push side, whereas the filter methods send a screen
 * alone. The two market-type methods differ only in the competition and page they fill in before
 * both go through trackMarketTypeFilter().
 */
#include "app/Feature/SportsOffer/Data/SportsTrackingRepository.h"

namespace quorva {

namespace {

constexpr int kPageLevel = 2;
constexpr int kActionLevel = 7;
const std::string kSportsPage = "page_sport";
// Serves twice: as the screen name of a sport's page, and in place of a competition when the
// filter is used on that page.
const std::string kAllOffer = "toute_l_offre";

// Page names as sent with the filter screens. A value outside the three cases gives an empty
// string.
std::string text(SportsTrackingRepositoryProtocol::FilterPage page) {
    switch (page) {
        case SportsTrackingRepositoryProtocol::FilterPage::sport: return "page_sport";
        case SportsTrackingRepositoryProtocol::FilterPage::competition: return "page_competition";
        case SportsTrackingRepositoryProtocol::FilterPage::favorites: return "mes_favoris";
    }
    return {};
}

}  // namespace

void SportsTrackingRepository::trackSportsPage(std::int64_t favoriteCompetitionsCount) {
    // The count travels as an integer, which the analytics layer sends as decimal text.
    trackPageVisit(AnalyticsScreenDataModel(kPageLevel, {kSportsPage}, kSportsPage,
                                            std::vector<AnalyticsCustomValue>{favoriteCompetitionsCount}),
                   "sports");
}

// Analytics receives the sport's name, the push event its identifier as decimal text.
void SportsTrackingRepository::trackSportPage(const std::string& sport, std::int64_t sportId) {
    m_analyticsDataSource->sendScreen(
        AnalyticsScreenDataModel(kPageLevel, {kSportsPage, sport}, kAllOffer, std::nullopt, std::nullopt, sport));
    trackPushEvent("visited_sport", std::to_string(sportId));
}

// Sends one screen, whatever the number of identifiers behind the page.
void SportsTrackingRepository::trackCompetitionPage(const std::string& sport, const std::string& competition,
                                                    const CompetitionId& compIds) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kPageLevel, {kSportsPage, sport}, competition,
                                                               std::nullopt, std::nullopt, sport, competition));
    if (const auto* actual = std::get_if<ActualCompetitionId>(&compIds)) {
        trackPushEvent("visited_competition", std::to_string(actual->id));
    } else {
        // A top-football page stands for several competitions, so each gets its own push event:
        // identifiers 4 and 9 send two, an empty collection none.
        for (const auto id : std::get<TopFootCompetitionId>(compIds).ids) {
            trackPushEvent("visited_competition", std::to_string(id));
        }
    }
}

// The five custom values are positional, so their order must stay. No type, the sport "Football",
// its own page and the quick access give "tous_les_paris", "Football", "toute_l_offre",
// "page_sport", "acces_rapide".
void SportsTrackingRepository::trackMarketTypeFilter(const std::optional<std::string>& marketType,
                                                     const std::string& sport, const std::string& competition,
                                                     const std::string& page, bool isPopIn) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        kActionLevel, {}, "filtre_market",
        std::vector<AnalyticsCustomValue>{marketType.value_or("tous_les_paris"), sport, competition, page,
                                          std::string(isPopIn ? "pop_in" : "acces_rapide")},
        std::string("filtre"), sport, competition));
}

void SportsTrackingRepository::trackSportMarketTypeFilter(const std::optional<std::string>& marketType,
                                                          const std::string& sport, bool isPopIn) {
    trackMarketTypeFilter(marketType, sport, kAllOffer, text(FilterPage::sport), isPopIn);
}

void SportsTrackingRepository::trackCompetitionMarketTypeFilter(const std::optional<std::string>& marketType,
                                                                const std::string& sport,
                                                                const std::string& competition, bool isPopIn) {
    trackMarketTypeFilter(marketType, sport, competition, text(FilterPage::competition), isPopIn);
}

// Reports that the filter was opened, before any choice, so it carries only the page and no sport
// or competition.
void SportsTrackingRepository::trackMarketTypeFilterOpening(FilterPage page) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kActionLevel, {}, "filtrer_les_types_de_paris",
                                                               std::vector<AnalyticsCustomValue>{text(page)},
                                                               std::string("filtre")));
}

}  // namespace quorva
