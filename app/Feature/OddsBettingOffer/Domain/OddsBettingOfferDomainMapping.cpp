#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainMapping.h"

#include <algorithm>

namespace quorva {

std::optional<EventTemplate> eventTemplate(std::int64_t rawValue) {
    if (rawValue < 1 || rawValue > 5) return std::nullopt;
    return static_cast<EventTemplate>(rawValue);
}

std::optional<OutcomeWinner> outcomeWinner(std::int64_t rawValue) {
    if (rawValue < 0 || rawValue > 3) return std::nullopt;
    return static_cast<OutcomeWinner>(rawValue);
}

EventTemplate OddsBettingOfferDomainMapping::layoutTemplate(std::int64_t templateId, std::size_t outcomeCount) {
    switch (eventTemplate(templateId).value_or(EventTemplate::columnXLines)) {
    case EventTemplate::twoColumns1Line:
        return outcomeCount == 2 ? EventTemplate::twoColumns1Line : EventTemplate::columnXLines;
    case EventTemplate::threeColumns1Line:
        return outcomeCount == 3 ? EventTemplate::threeColumns1Line : EventTemplate::columnXLines;
    case EventTemplate::threeColumsThreeLines:
        return outcomeCount == 9 ? EventTemplate::threeColumsThreeLines : EventTemplate::columnXLines;
    case EventTemplate::exactScore:
        return EventTemplate::exactScore;
    case EventTemplate::columnXLines:
        break;
    }
    return EventTemplate::columnXLines;
}

EventDomainModel OddsBettingOfferDomainMapping::map(const EventDataModel& event, const CartDataModel* cart,
                                                    const std::set<std::int64_t>& favoriteEventIds) {
    const auto isInCart = [cart](std::int64_t marketId, std::int64_t pos) { return cart && cart->contains(marketId, pos); };
    const auto& sport = event.competition.sport;
    EventDomainModel domain{event.eventId,
                            event.finTs,
                            event.eventType,
                            event.match,
                            event.marketCount,
                            event.index,
                            event.statId,
                            {},
                            {event.competition.compId,
                             event.competition.comp,
                             event.competition.compFlag,
                             {sport.sportId, sport.sport, sport.sportShortName}},
                            event.isBoostEnabled,
                            favoriteEventIds.contains(event.eventId),
                            event.edito};
    domain.markets.reserve(event.markets.size());
    for (const auto& market : event.markets) {
        MarketEventDomainModel mapped{market.marketId,
                                      market.index,
                                      market.lib,
                                      market.pos,
                                      layoutTemplate(market.templateId, market.outcomes.size()),
                                      market.pariType,
                                      market.pariTypeId,
                                      market.isNew,
                                      market.pariTypeDescription,
                                      market.handicap,
                                      {}};
        mapped.outcomes.reserve(market.outcomes.size());
        for (const auto& outcome : market.outcomes) {
            mapped.outcomes.push_back({outcome.odds, outcome.lib, outcome.pos, outcome.status == 2,
                                       outcomeWinner(outcome.winner).value_or(OutcomeWinner::other),
                                       isInCart(market.marketId, outcome.pos), outcome.percentage});
        }
        domain.markets.push_back(std::move(mapped));
    }
    return domain;
}

}  // namespace quorva
