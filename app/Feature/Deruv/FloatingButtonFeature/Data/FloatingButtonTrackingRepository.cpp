/*
 * Translates the page a click came from into an analytics label and sends it through the injected
 * data source. An origin without a label sends nothing.
 */
#include "app/Feature/Deruv/FloatingButtonFeature/Data/FloatingButtonTrackingRepository.h"

namespace quorva {

namespace {

const char* clickName(CartOrigin origin) {
    switch (origin) {
    case CartOrigin::home: return "homepage";
    case CartOrigin::openBets: return "paris_ouverts";
    case CartOrigin::match: return "page_match";
    case CartOrigin::sports: return "page_sport";
    case CartOrigin::boostedOdds: return "cotes_boostees";
    case CartOrigin::pool: return "tombrasports";
    case CartOrigin::none: return nullptr;
    }
    // Every listed origin returns inside the switch; this covers a value outside them, which is
    // treated like none.
    return nullptr;
}

}  // namespace

FloatingButtonTrackingRepository::FloatingButtonTrackingRepository(
    std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
    : m_analyticsDataSource(std::move(analyticsDataSource)) {}

void FloatingButtonTrackingRepository::trackClick(CartOrigin origin) {
    if (const char* name = clickName(origin)) m_analyticsDataSource->sendClick({"ouverture_panier"}, 7, name);
}

}  // namespace quorva
