/*
 * Turns event records from the data layer into the models the domain uses, filling in what the
 * database does not hold: whether an outcome is in the cart, whether the event is a favourite and
 * which layout suits the number of outcomes. Raw numbers become enum values through range checks
 * with a fallback, so an unexpected value does not stop the mapping. Both map overloads lead to
 * one template, which copies or moves the texts depending on how the event was passed.
 */
#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainMapping.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace quorva {

// The range is tested before the cast, because static_cast would accept a number that has no
// enumerator. The bounds must follow the enum if it gains values.
std::optional<EventTemplate> eventTemplate(std::int64_t rawValue) {
    if (rawValue < 1 || rawValue > 5) return std::nullopt;
    return static_cast<EventTemplate>(rawValue);
}

std::optional<OutcomeWinner> outcomeWinner(std::int64_t rawValue) {
    if (rawValue < 0 || rawValue > 3) return std::nullopt;
    return static_cast<OutcomeWinner>(rawValue);
}

// Keeps a fixed grid only when the outcomes fill it exactly, with 2, 3 or 9 of them; otherwise it
// falls back to the column layout, which has no required count. A twoColumns1Line market with 3
// outcomes becomes columnXLines, as does an unknown template id such as 7.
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

namespace {

// One mapping for a record kept by the caller (its texts copied) and one handed over (moved).
template <class Data>
EventDomainModel mapEvent(Data&& event, const CartDataModel* cart, const std::set<std::int64_t>& favoriteEventIds) {
    // For an lvalue event, Data is a reference type and the value is returned as const, so it is
    // copied; for an rvalue it is moved. decltype(auto) preserves the reference, which plain auto
    // would turn into an extra copy.
    const auto take = [](auto& value) -> decltype(auto) {
        if constexpr (std::is_lvalue_reference_v<Data>) {
            return std::as_const(value);
        } else {
            return std::move(value);
        }
    };
    // A null cart is allowed and means that no outcome is marked as in the cart.
    const auto isInCart = [cart](std::int64_t marketId, std::int64_t pos) { return cart && cart->contains(marketId, pos); };
    auto& sport = event.competition.sport;
    // Values are matched by position, so their order must follow the model's members. The empty
    // braces hold the place of the markets, which are added below.
    EventDomainModel domain{event.eventId,
                            event.finTs,
                            event.eventType,
                            take(event.match),
                            event.marketCount,
                            event.index,
                            event.statId,
                            {},
                            {event.competition.compId,
                             take(event.competition.comp),
                             take(event.competition.compFlag),
                             {sport.sportId, take(sport.sport), take(sport.sportShortName)}},
                            event.isBoostEnabled,
                            favoriteEventIds.contains(event.eventId),
                            take(event.edito)};
    domain.markets.reserve(event.markets.size());
    for (auto& market : event.markets) {
        // Only the texts are taken from the market; its outcome list stays in place, so its size
        // can choose the layout here and its elements can be mapped afterwards.
        MarketEventDomainModel mapped{market.marketId,
                                      market.index,
                                      take(market.lib),
                                      market.pos,
                                      OddsBettingOfferDomainMapping::layoutTemplate(market.templateId, market.outcomes.size()),
                                      take(market.pariType),
                                      market.pariTypeId,
                                      market.isNew,
                                      take(market.pariTypeDescription),
                                      take(market.handicap),
                                      {}};
        mapped.outcomes.reserve(market.outcomes.size());
        for (auto& outcome : market.outcomes) {
            // A winner value outside 0 to 3 becomes `other`. The cart lookup uses the market id
            // and position together, since a position alone does not identify an outcome.
            mapped.outcomes.push_back({outcome.odds, take(outcome.lib), outcome.pos, outcome.status == 2,
                                       outcomeWinner(outcome.winner).value_or(OutcomeWinner::other),
                                       isInCart(market.marketId, outcome.pos), outcome.percentage});
        }
        domain.markets.push_back(std::move(mapped));
    }
    return domain;
}

}  // namespace

// Leaves the caller's event untouched, at the price of copying its texts.
EventDomainModel OddsBettingOfferDomainMapping::map(const EventDataModel& event, const CartDataModel* cart,
                                                    const std::set<std::int64_t>& favoriteEventIds) {
    return mapEvent(event, cart, favoriteEventIds);
}

// For callers that no longer need the event, whose contents are unspecified afterwards.
EventDomainModel OddsBettingOfferDomainMapping::map(EventDataModel&& event, const CartDataModel* cart,
                                                    const std::set<std::int64_t>& favoriteEventIds) {
    // Taken into a temporary, so that its lists are freed here, for the next event's to use.
    return mapEvent(EventDataModel(std::move(event)), cart, favoriteEventIds);
}

}  // namespace quorva
