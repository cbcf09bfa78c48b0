/*
 * Turns the events of a statistics page into analytics screens and one click. A page view takes
 * one of two routes, depending on whether the info carries a pool-game type, while the unavailable
 * and network-error screens share one helper.
 */
#include "app/Feature/StatsWidget/Data/StatsWidgetTrackingRepository.h"

namespace quorva {

namespace {

constexpr int kPageLevel = 2;
constexpr int kInformationLevel = 5;
constexpr const char* kMatchPage = "page_match";

// Here the tab name is part of the path and the state is the screen's name, whereas the page view
// uses the tab name as the screen's name. For the tab "stats", an unavailable page is sent as
// page_match, stats, Indisponible_actuellement.
AnalyticsScreenDataModel screen(const char* name, const WidgetTrackingInfo& info) {
    return AnalyticsScreenDataModel(kPageLevel, {kMatchPage, info.tabName}, name, std::nullopt, std::nullopt, info.sport,
                                    info.competition, info.event);
}

}  // namespace

void StatsWidgetTrackingRepository::trackStatsPage(const WidgetTrackingInfo& info) {
    if (info.tombraSportType) {
        // The pool game's statistics are an information page of the game, named by the grid's type.
        m_analyticsDataSource->setTrackerProperties({{"type_de_grille_tombrasports", *info.tombraSportType}});
        m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kInformationLevel, {"tombrasports", "statistiques"},
                                                                   info.tabName, std::nullopt,
                                                                   std::string("informations")));
        // Returning here keeps a pool-game page from being sent a second time as a match page.
        return;
    }
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kPageLevel, {kMatchPage}, info.tabName, std::nullopt,
                                                               std::nullopt, info.sport, info.competition, info.event));
}

void StatsWidgetTrackingRepository::trackUnavailable(const WidgetTrackingInfo& info) {
    m_analyticsDataSource->sendScreen(screen("Indisponible_actuellement", info));
}

void StatsWidgetTrackingRepository::trackNetworkError(const WidgetTrackingInfo& info) {
    m_analyticsDataSource->sendScreen(screen("erreur_reseau", info));
}

void StatsWidgetTrackingRepository::trackRetry(const WidgetTrackingInfo& info) {
    // The click uses the same path and level as the network-error screen, so both fall under the
    // same tab.
    m_analyticsDataSource->sendClick({kMatchPage, info.tabName}, kPageLevel, "erreur_reseau:reessayer");
}

}  // namespace quorva
