/*
 * Turns each share event into one analytics screen hit with the same level and chapters, where the
 * page name tells an opening from a share. The two openings also send a visited_page event to the
 * batch source; the two shares do not. Calls are independent and need no order.
 */
#include "app/Feature/Deruv/BetShareFeature/Data/BetShareTrackingRepository.h"

namespace quorva {

namespace {

constexpr int kLevel2 = 3;

// A template because the two tracking models are separate types: all it needs from either is
// screenCustomVars().
template <typename Tracking>
AnalyticsScreenDataModel page(const char* name, const Tracking& tracking) {
    return AnalyticsScreenDataModel(kLevel2, {"bulletins", "mes_paris", "betshare"}, name, tracking.screenCustomVars());
}

}  // namespace

BetShareTrackingRepository::BetShareTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
                                                       std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
    : m_analyticsDataSource(std::move(analyticsDataSource)), m_batchDataSource(std::move(batchDataSource)) {}

void BetShareTrackingRepository::trackBetShareScreen(const BetShareTrackingModel& tracking) {
    m_analyticsDataSource->sendScreen(page("detail_du_pari", tracking));
    m_batchDataSource->trackEvent("visited_page", std::string("betshare"));
}

void BetShareTrackingRepository::trackBetShareShare(const BetShareTrackingModel& tracking) {
    m_analyticsDataSource->sendScreen(page("pari_partage", tracking));
}

// Page name and event are the same as in trackBetShareScreen, so in analytics the two kinds of
// slip differ only by their custom values.
void BetShareTrackingRepository::trackTombraSportsBetShareScreen(const TombraSportsBetShareTrackingModel& tracking) {
    m_analyticsDataSource->sendScreen(page("detail_du_pari", tracking));
    m_batchDataSource->trackEvent("visited_page", std::string("betshare"));
}

void BetShareTrackingRepository::trackTombraSportsBetShareShare(const TombraSportsBetShareTrackingModel& tracking) {
    m_analyticsDataSource->sendScreen(page("pari_partage", tracking));
}

}  // namespace quorva
