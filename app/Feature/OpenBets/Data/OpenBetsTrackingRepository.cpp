/*
 * Turns what the player does on the open bets page into analytics messages. The page visit and the
 * filtered sport go through helpers inherited from PageTrackingRepository, while the other filters
 * and the clicks go straight to the analytics data source. The sport and competition filters each
 * send two messages: a screen with the totals, then a batch of impressions that details the
 * choices.
 */
#include "app/Feature/OpenBets/Data/OpenBetsTrackingRepository.h"

#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"

namespace quorva {

namespace {

constexpr int kPageLevel = 2;
constexpr int kActionLevel = 7;
const std::string kPage = "paris_ouverts";

}  // namespace

void OpenBetsTrackingRepository::trackPage() {
    trackPageVisit(AnalyticsScreenDataModel(kPageLevel, {kPage}, kPage), kPage);
}

void OpenBetsTrackingRepository::trackSportFilter(const std::vector<std::string>& sportNames) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        kActionLevel, {}, "filtre_offre",
        std::vector<AnalyticsCustomValue>{static_cast<std::int64_t>(sportNames.size())}, kPage));
    std::vector<AnalyticsPublisherDataModel> impressions;
    // An empty list counts as "multi", but then there are no impressions to carry it.
    const std::string variant = sportNames.size() == 1 ? "unique" : "multi";
    for (const auto& name : sportNames) impressions.push_back({"filtre_offre", name, variant, std::nullopt, std::nullopt, std::nullopt});
    m_analyticsDataSource->sendPublisherImpressions(impressions);
}

// A sport with all its competitions checked adds their full number to the total but a single
// "toutes" impression. With one such sport of 12 and another with 2 checked, total is 14 and there
// are 3 impressions.
void OpenBetsTrackingRepository::trackCompetitionFilters(const SportsCompetitionsFilters& filters) {
    // A whole sport counts as one choice here, so one sport with all 12 competitions is still
    // "unique".
    const std::string format = isMultipleSelection(filters) ? "multi" : "unique";
    std::int64_t total = 0;
    std::string sportNames;
    std::vector<AnalyticsPublisherDataModel> impressions;
    for (const auto& [id, entry] : filters) {
        // Competitions checked under an unchecked sport are left out.
        if (!entry.isSportFilterChecked) continue;
        if (!sportNames.empty()) sportNames += ",";
        sportNames += entry.sportName;
        if (entry.isAllCompetitionChecked) {
            total += static_cast<std::int64_t>(entry.competitionFiltersById.size());
            impressions.push_back({"filtre_compet", entry.sportName, "toutes", format, std::nullopt, std::nullopt});
        } else {
            for (const auto& [competitionId, competition] : entry.competitionFiltersById) {
                if (!competition.isChecked) continue;
                ++total;
                impressions.push_back({"filtre_compet", entry.sportName, competition.competitionName, format,
                                       std::nullopt, std::nullopt});
            }
        }
    }
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        kActionLevel, {}, "filtre_compet", std::vector<AnalyticsCustomValue>{total, sportNames}, kPage));
    m_analyticsDataSource->sendPublisherImpressions(impressions);
}

// The index goes out as text, where the sport and competition filters send their counts as
// numbers.
void OpenBetsTrackingRepository::trackDateFilter(std::size_t index) {
    AnalyticsScreenDataModel screen(kActionLevel, {}, "filtre_date",
                                    std::vector<AnalyticsCustomValue>{std::to_string(index)});
    screen.appCustomVars[AnalyticsAppCustomVar::pageType] = "filtre";
    m_analyticsDataSource->sendScreen(screen);
}

void OpenBetsTrackingRepository::trackFilteredSport(std::int64_t sportId) {
    trackPushEvent("filtered_sport", std::to_string(sportId));
}

void OpenBetsTrackingRepository::trackClick(const std::vector<std::string>& chapters, const std::string& name) {
    m_analyticsDataSource->sendClick(chapters, kActionLevel, name);
}

}  // namespace quorva
