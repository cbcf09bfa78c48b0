/*
 * Turns stored bets and carts into the models the cart rules work on. The cart overload maps its
 * bets one by one through the bet overload, then hands them to the CartDomainModel constructor
 * with the stored stakes. Winnings and errors stay empty here, for the rules to fill in.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartDomainMapping.h"

namespace quorva {

CartBetDomainModel CartDomainMapping::domainModel(const CartBetDataModel& bet, std::optional<BetListType> betListType,
                                                  double boostMinimumPrice) {
    CartBetDomainModel model;
    model.id = bet.id;
    model.marketId = bet.market.marketId;
    model.eventId = bet.offer.eventId;
    model.eventName = bet.offer.match;
    model.indexList = bet.market.indexList;
    model.marketLabel = bet.market.handicap.empty() ? bet.market.lib : bet.market.lib + " " + bet.market.handicap;
    model.marketType = bet.market.pariTypeRef;
    model.sportId = bet.offer.sportId;
    model.compId = bet.offer.compRef;
    model.odds = bet.button.cote;
    model.selectedOutcome = bet.button.team.empty() ? bet.button.lib : bet.button.team;
    model.outcomePos = bet.button.pos;
    model.stake = bet.stake;
    model.startTs = bet.offer.startTs;
    model.finTs = bet.offer.finTs;
    // Character i of the text sets bit i, so "11010000" gives 1 + 2 + 8 = 11, the same mask as the
    // fallback used when the text does not parse.
    model.authorizationExclusion = CartAuthorizationExclusion::fromBinaryString(bet.market.authorizationExclusion)
                                       .value_or(CartAuthorizationExclusion{CartAuthorizationExclusion::defaultRawValue});
    if (bet.sport) model.sportName = bet.sport->sport;
    if (bet.comp) {
        model.compName = bet.comp->comp;
        model.compFlag = bet.comp->compFlag;
    }
    model.statId = bet.offer.statId;
    // Three conditions must hold together: the type, the market's own flag and a price at or above
    // the minimum, which is itself eligible.
    const bool typeAllowsBoost = !betListType || *betListType == BetListType::combined;
    model.isBoostEnabled = typeAllowsBoost && bet.market.isBoostEnabled && bet.button.cote >= boostMinimumPrice;
    return model;
}

CartDomainModel CartDomainMapping::domainModel(const CartDataModel& cart, double boostMinimumPrice) {
    std::vector<CartBetDomainModel> bets;
    bets.reserve(cart.betList.size());
    // No type is passed, so eligibility does not depend on the player's current choice and
    // survives a change of type.
    for (const auto& bet : cart.betList) bets.push_back(domainModel(bet, std::nullopt, boostMinimumPrice));
    return CartDomainModel(betListType(cart.lastUserTypeSelection), std::move(bets), cart.combinedStake,
                           cart.multipleStake, cart.multipleType, {});
}

}  // namespace quorva
