#include "app/Feature/StatsWidget/Data/StatsWidgetTrackingRepository.h"

namespace quorva {

namespace {

constexpr int kPageLevel = 2;
constexpr const char* kMatchPage = "page_match";

AnalyticsScreenDataModel screen(const char* name, const WidgetTrackingInfo& info) {
    return AnalyticsScreenDataModel(kPageLevel, {kMatchPage, info.tabName}, name, std::nullopt, std::nullopt, info.sport,
                                    info.competition, info.event);
}

}  // namespace

void StatsWidgetTrackingRepository::trackStatsPage(const WidgetTrackingInfo& info) {
    const char* page = info.tombraSportType ? "page_tombra_sports" : kMatchPage;
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(kPageLevel, {page}, info.tabName, std::nullopt,
                                                               std::nullopt, info.sport, info.competition, info.event));
}

void StatsWidgetTrackingRepository::trackUnavailable(const WidgetTrackingInfo& info) {
    m_analyticsDataSource->sendScreen(screen("Indisponible_actuellement", info));
}

void StatsWidgetTrackingRepository::trackNetworkError(const WidgetTrackingInfo& info) {
    m_analyticsDataSource->sendScreen(screen("erreur_reseau", info));
}

void StatsWidgetTrackingRepository::trackRetry(const WidgetTrackingInfo& info) {
    m_analyticsDataSource->sendClick({kMatchPage, info.tabName}, kPageLevel, "erreur_reseau:reessayer");
}

}  // namespace quorva
