/*
 * Turns a tap on an outcome into an add-to-cart or remove-from-cart hit. The tap brings only ids,
 * so the event is read again from the offer with its markets and outcomes. An add is then
 * completed with the boost flag and the favourite state before it goes to the tracking repository.
 * Without a readable event no hit is sent.
 */
#include "app/Feature/FavoriteEvents/Domain/OddsBettingOfferTrackingUseCase.h"

#include "app/Data/Source/Sqlite/DBErrorDescription.h"
#include "app/Utils/Logging/DLog.h"

#include <algorithm>

namespace quorva {

OddsBettingOfferTrackingUseCase::OddsBettingOfferTrackingUseCase(
    std::shared_ptr<OddsBettingOfferTrackingRepositoryProtocol> trackingRepository,
    std::shared_ptr<OddsBettingOfferRepositoryProtocol> oddsBettingOfferRepository,
    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
    std::shared_ptr<FavoriteEventsRepositoryProtocol> favoriteEventsRepository)
    : m_trackingRepository(std::move(trackingRepository)),
      m_oddsBettingOfferRepository(std::move(oddsBettingOfferRepository)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_favoriteEventsRepository(std::move(favoriteEventsRepository)) {}

// nullopt stands for two cases: a failed read, which is logged, and an event no longer in the
// offer, which is not.
std::optional<EventDataModel> OddsBettingOfferTrackingUseCase::getInfosForEvent(std::int64_t eventId) {
    auto event = m_oddsBettingOfferRepository->getEvent(eventId);
    if (event.isFailure()) {
        DLOG_WARNING(describe(event.error()));
        return std::nullopt;
    }
    if (!event.value()) return std::nullopt;
    auto markets = m_oddsBettingOfferRepository->getMarkets(eventId, std::nullopt);
    if (markets.isFailure()) {
        DLOG_WARNING(describe(markets.error()));
        return std::nullopt;
    }
    EventDataModel found = std::move(*event.value());
    found.markets = std::move(markets).value();
    // The market rows come without their buttons; the boost rule reads the tapped one's odds.
    for (auto& market : found.markets) {
        if (market.outcomes.empty()) market.outcomes = m_oddsBettingOfferRepository->getOutcomes(market.marketId);
    }
    return found;
}

// The market and the outcome must both be found in the event passed, so an event without loaded
// outcomes gives false. The price limit is inclusive: with a minimum of 1.50, odds of 1.50 pass
// and odds of 1.49 do not. Good odds alone are not enough, as the market must carry its own boost
// flag too.
bool OddsBettingOfferTrackingUseCase::isBoostEnabled(const EventDataModel& event, std::int64_t marketId,
                                                     std::int64_t outcomePos) {
    if (!m_configurationUseCase->isBoostEnabled()) return false;
    const auto market = std::find_if(event.markets.begin(), event.markets.end(),
                                     [marketId](const auto& m) { return m.marketId == marketId; });
    if (market == event.markets.end()) return false;
    const auto outcome = std::find_if(market->outcomes.begin(), market->outcomes.end(),
                                      [outcomePos](const auto& o) { return o.pos == outcomePos; });
    if (outcome == market->outcomes.end()) return false;
    return outcome->odds >= m_configurationUseCase->betcomponentMinGlobalPrice() && market->isBoostEnabled;
}

void OddsBettingOfferTrackingUseCase::trackOutcomeTap(std::int64_t eventId, std::int64_t marketId, std::int64_t pos,
                                                      bool isAdded, OddsBettingTrackingPage page,
                                                      const std::optional<OddsBettingTrackingChapter>& chapter) {
    const auto event = getInfosForEvent(eventId);
    if (!event) return;
    // A removal is reported for the event as a whole: the market and the position tapped go no
    // further than this line, and neither boost nor favourite state is looked up.
    if (!isAdded) return trackRemoveFromCart(*event, page, chapter);
    const bool isFavoriteEvent = m_favoriteEventsRepository->isFavoriteEvent(event->eventId);
    m_trackingRepository->trackAddToCart(*event, marketId, page, chapter, isBoostEnabled(*event, marketId, pos),
                                         isFavoriteEvent);
}

void OddsBettingOfferTrackingUseCase::trackRemoveFromCart(const EventDataModel& event, OddsBettingTrackingPage page,
                                                          const std::optional<OddsBettingTrackingChapter>& chapter) {
    m_trackingRepository->trackRemoveFromCart(event, page, chapter);
}

}  // namespace quorva
