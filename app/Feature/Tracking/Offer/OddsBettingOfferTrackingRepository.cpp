/*
 * Reports selections put in or taken out of the cart as level 8 screens without chapters. Adding
 * looks up the market in the event, gathers the favourite state and sends a full list of values,
 * followed by an attribution event; removing sends only the page and chapter. Both repeat the
 * sport, competition and match as site variables.
 */
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingRepository.h"

#include <algorithm>

namespace quorva {

namespace {

// A false flag is left out of the hit rather than sent as "false".
AnalyticsCustomValue flag(bool value) {
    // The flag travels as the text "true" because AnalyticsLabel::customValueText returns nothing
    // for a real bool.
    return value ? AnalyticsCustomValue(std::string("true")) : AnalyticsCustomValue(std::monostate{});
}

}  // namespace

OddsBettingOfferTrackingRepository::OddsBettingOfferTrackingRepository(
    std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource,
    std::shared_ptr<FavoriteCompetitionsRealmDataSourceProtocol> favoriteCompetitionsDataSource,
    std::shared_ptr<AdjustServiceProtocol> adjustService)
    : m_analyticsDataSource(std::move(analyticsDataSource)),
      m_favoriteCompetitionsDataSource(std::move(favoriteCompetitionsDataSource)),
      m_adjustService(std::move(adjustService)) {}

void OddsBettingOfferTrackingRepository::trackAddToCart(const EventDataModel& event, std::int64_t marketId,
                                                        OddsBettingTrackingPage page,
                                                        const std::optional<OddsBettingTrackingChapter>& chapter,
                                                        bool isBoosted, bool isFavoriteEvent) {
    const auto market = std::find_if(event.markets.begin(), event.markets.end(),
                                     [marketId](const auto& m) { return m.marketId == marketId; });
    // An id that matches none of the event's markets sends nothing at all, neither the screen nor
    // the attribution event.
    if (market == event.markets.end()) return;
    // The favourite store is optional; without one the competition counts as not favourite.
    const bool isFavoriteCompetition =
        m_favoriteCompetitionsDataSource && m_favoriteCompetitionsDataSource->isFavoriteCompetition(event.competition.compId);
    // The list is positional. Blank entries and unset flags keep their places, so isBoosted stays
    // eighth and isFavoriteCompetition eleventh whatever the others hold. Dropping or inserting an
    // entry would shift the meaning of those after it.
    std::vector<AnalyticsCustomValue> values{trackingText(page),
                                             event.competition.sport.sport,
                                             event.competition.comp,
                                             event.match,
                                             market->lib,
                                             std::string(),
                                             trackingText(chapter),
                                             flag(isBoosted),
                                             flag(isFavoriteEvent),
                                             std::string(),
                                             flag(isFavoriteCompetition)};
    // The values are moved into the screen, so the list must not be read after this call. No page
    // type is given, which leaves that field absent.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(8, {}, "ajout_panier", std::move(values), std::nullopt,
                                                               event.competition.sport.sport, event.competition.comp,
                                                               event.match));
    // Sent after the screen and only when a service was supplied; the screen does not depend on
    // it.
    if (m_adjustService) m_adjustService->sendAdjustTrackEvent(AdjustEvent::addToCart);
}

void OddsBettingOfferTrackingRepository::trackRemoveFromCart(const EventDataModel& event, OddsBettingTrackingPage page,
                                                             const std::optional<OddsBettingTrackingChapter>& chapter) {
    // No market is looked up here, so a removal is reported for any event passed in. These two
    // values take places one and two, unlike in the addition, where the chapter is seventh.
    m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(
        8, {}, "retrait_panier", std::vector<AnalyticsCustomValue>{trackingText(page), trackingText(chapter)},
        std::nullopt, event.competition.sport.sport, event.competition.comp, event.match));
}

}  // namespace quorva
