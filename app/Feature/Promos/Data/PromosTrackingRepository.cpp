/*
 * Sends the promotions screen's page views and clicks to analytics under a shared section and
 * chapter. Both take their page from pageName, so a click is filed under the same page name as the
 * view of its category.
 */
#include "app/Feature/Promos/Data/PromosTrackingRepository.h"

#include "app/Feature/Tracking/DataSource/AnalyticsLabel.h"

namespace quorva {

namespace {
constexpr int kLevel2 = 5;
constexpr const char* kChapter = "promos_et_actus";
}  // namespace

std::string_view PromosTrackingRepository::pageName(PromoCategory category) {
    switch (category) {
    case PromoCategory::all: return "tous";
    case PromoCategory::offers: return "promos";
    case PromoCategory::products: return "produits";
    case PromoCategory::news: return "actus";
    case PromoCategory::partners: return "partenaires";
    }
    // Reached only by a value outside the enumerators, which then counts as the page of all
    // promotions.
    return "tous";
}

void PromosTrackingRepository::trackPromosPage(PromoCategory category) {
    AnalyticsScreenDataModel screen(kLevel2, {kChapter}, std::string(pageName(category)));
    screen.appCustomVars[AnalyticsAppCustomVar::pageType] = "information";
    m_analyticsDataSource->sendScreen(screen);
}

void PromosTrackingRepository::trackPromoClick(const std::string& title, bool isActive, PromoCategory category) {
    // The list runs from chapter to page to state: an inactive promotion clicked under news gives
    // "promos_et_actus", "actus", "inactif".
    m_analyticsDataSource->sendClick({kChapter, std::string(pageName(category)), isActive ? "actif" : "inactif"}, kLevel2,
                                     AnalyticsLabel::cleaned(title));
}

}  // namespace quorva
