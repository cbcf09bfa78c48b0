/*
 * Turns boosted-odds actions into hits with fixed texts, levels and value positions. The hits go
 * out through the analytics source held by the page tracking base, and adding to the cart also
 * sends an event to the attribution service. Cart hits name the page they come from, and those
 * from the home page carry a page type and a promotion mark as well. No state is kept here between
 * calls, so the hits do not depend on each other.
 */
#include "app/Feature/BoostedOdds/Data/BoostedOddsTrackingRepository.h"

namespace quorva {

namespace {

// The home page's hits carry the advert's marks.
bool isHome(BoostedOddsTrackingPage page) { return page == BoostedOddsTrackingPage::home; }

std::optional<std::string> pageType(BoostedOddsTrackingPage page) {
    return isHome(page) ? std::optional<std::string>("panier") : std::nullopt;
}

// Empty text, not an absent value as in pageType: the mark fills a slot in the value lists and
// must keep its place there.
std::string homeMark(BoostedOddsTrackingPage page) { return isHome(page) ? "promo_homepage" : ""; }

}  // namespace

// Both moved sources belong to the base from here on; the methods below use its
// m_analyticsDataSource.
BoostedOddsTrackingRepository::BoostedOddsTrackingRepository(
    std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource, std::shared_ptr<AdjustServiceProtocol> adjustService,
    std::shared_ptr<BatchTrackingDataSourceProtocol> batchDataSource)
    : PageTrackingRepository(std::move(analyticsDataSource), std::move(batchDataSource)),
      m_adjustService(std::move(adjustService)) {}

void BoostedOddsTrackingRepository::trackPage() {
    trackPageVisit(AnalyticsScreenDataModel(2, {}, "cotes_boostees"), "combi_bonus");
}

void BoostedOddsTrackingRepository::trackGoToHome() {
    m_analyticsDataSource->sendClick({"cotes_boostees", "aucune_cotes_boostees"}, 2, "voir_le_top_des_paris");
}

// Two sports send the value 2 and two impressions marked "multi"; the single "tous_sports" sends 1
// and one impression marked "unique", just like one real sport. An empty list sends the value 0
// and an empty list of impressions.
void BoostedOddsTrackingRepository::trackSportsFilter(const std::vector<std::string>& sports) {
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        7, {}, "filtre_offre", std::vector<AnalyticsCustomValue>{static_cast<std::int64_t>(sports.size())},
        std::string("combi_bonus")));
    const std::string variant = sports.size() == 1 ? "unique" : "multi";
    std::vector<AnalyticsPublisherDataModel> impressions;
    impressions.reserve(sports.size());
    for (const auto& sport : sports) {
        impressions.push_back({"filtre_offre", sport, variant, std::string("combi_bonus"), std::nullopt, std::nullopt});
    }
    m_analyticsDataSource->sendPublisherImpressions(impressions);
}

void BoostedOddsTrackingRepository::trackAddToCart(const BoostedOddsTrackingData& trackingData,
                                                   BoostedOddsTrackingPage page) {
    // The values carry no names, so their position tells them apart and the empty texts hold
    // places. The home mark is the seventh value and the number of lines the tenth; removing an
    // empty text would shift those after it.
    std::vector<AnalyticsCustomValue> values{std::string(trackingText(page)),
                                             trackingData.sport,
                                             trackingData.competition,
                                             std::string(),
                                             trackingData.marketType,
                                             std::string("true"),
                                             homeMark(page),
                                             std::string(),
                                             std::string(),
                                             trackingData.offersCount,
                                             std::string()};
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(8, {}, "ajout_panier", std::move(values), pageType(page),
                                                               trackingData.sport, trackingData.competition));
    if (m_adjustService) m_adjustService->sendAdjustTrackEvent(AdjustEvent::addToCart);
}

void BoostedOddsTrackingRepository::trackRemoveFromCart(const BoostedOddsTrackingData& trackingData,
                                                        BoostedOddsTrackingPage page) {
    // Sport and competition go only as the screen's own arguments here, whereas the add-to-cart
    // hit repeats them among its values.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        8, {}, "retrait_panier", std::vector<AnalyticsCustomValue>{std::string(trackingText(page)), homeMark(page)},
        pageType(page), trackingData.sport, trackingData.competition));
}

}  // namespace quorva
