/*
 * Converts a cart bet and its snapshots between the logic's plain structs and the object-store
 * models. Each snapshot has a pair of free functions, one per direction, and the two
 * CartBetDataModel methods combine them into a whole bet. The arguments are positional, so adding
 * or moving a field means changing both directions together.
 */
#include "app/Feature/Deruv/CartFeature/Data/CartBetDataModel.h"

#include "app/Data/Source/Store/RealmUndefinable.h"

namespace quorva {

// startTs and statId are stored through RealmUndefinable: definedValue unwraps them here and
// valueOrUndefined wraps them again on the way back.
Offer1N2DataModel offerDataModel(const Offer1N2RealmModel& r) {
    return Offer1N2DataModel{r.eventId,
                             RealmUndefinable<platform::Date>::definedValue(r.startTs),
                             r.finTs,
                             r.compRef,
                             r.match,
                             r.sportId,
                             RealmUndefinable<std::int64_t>::definedValue(r.statId)};
}

MarketDataModel marketDataModel(const MarketRealmModel& r) {
    return MarketDataModel{r.eventId,    r.lib,       r.handicap,
                           r.pariTypeRef, r.statusRef, r.marketId,
                           r.indexList,  r.authorizationExclusion, r.pos,
                           r.isBoostEnabled};
}

// For marketId 12 and pos 1, make() gives the identifier "12_1", whatever identifier the stored
// row carries.
ButtonDataModel buttonDataModel(const ButtonRealmModel& r) {
    // The identifier is rebuilt rather than trusted from the row.
    return ButtonDataModel::make(r.marketId, r.lib, r.cote, r.pos, r.tendance, r.status, r.winner, r.team);
}

CompDataModel compDataModel(const CompRealmModel& r) {
    return CompDataModel{r.compId, r.comp, r.compOrder, r.sportRef, r.compFlag};
}

SportsDataModel sportsDataModel(const SportsRealmModel& r) { return SportsDataModel{r.sportId, r.sport, r.sortOrder}; }

// The order differs from the struct's: here sportId comes before match, while the struct is filled
// with match before sportId.
Offer1N2RealmModel toRealmModel(const Offer1N2DataModel& m) {
    return Offer1N2RealmModel(m.eventId, RealmUndefinable<platform::Date>::valueOrUndefined(m.startTs), m.finTs,
                              m.compRef, m.sportId, m.match, RealmUndefinable<std::int64_t>::valueOrUndefined(m.statId));
}

MarketRealmModel toRealmModel(const MarketDataModel& m) {
    return MarketRealmModel(m.eventId, m.lib, m.handicap, m.pariTypeRef, m.statusRef, m.marketId, m.indexList,
                            m.authorizationExclusion, m.pos, m.isBoostEnabled);
}

// buttonId is not passed on; the store model receives marketId and pos, the two parts it is made
// of.
ButtonRealmModel toRealmModel(const ButtonDataModel& m) {
    return ButtonRealmModel(m.marketId, m.lib, m.cote, m.pos, m.tendance, m.status, m.winner, m.team);
}

CompRealmModel toRealmModel(const CompDataModel& m) {
    return CompRealmModel(m.compId, m.comp, m.compOrder, m.sportRef, m.compFlag);
}

SportsRealmModel toRealmModel(const SportsDataModel& m) { return SportsRealmModel(m.sportId, m.sport, m.sortOrder); }

std::optional<CartBetDataModel> CartBetDataModel::fromRealmModel(const CartBetRealmModel& realmModel) {
    // Event, market and outcome are plain members of the result, with no way to say "missing", so
    // a bet lacking one of them is refused as a whole. Competition and sport are optional and are
    // simply left empty below.
    if (!realmModel.offer || !realmModel.market || !realmModel.button) return std::nullopt;
    CartBetDataModel bet;
    bet.id = realmModel.id;
    bet.stake = realmModel.stake;
    bet.offer = offerDataModel(*realmModel.offer);
    bet.market = marketDataModel(*realmModel.market);
    bet.button = buttonDataModel(*realmModel.button);
    if (realmModel.comp) bet.comp = compDataModel(*realmModel.comp);
    if (realmModel.sport) bet.sport = sportsDataModel(*realmModel.sport);
    return bet;
}

// An absent competition or sport is written as nullopt, so it is still absent when the bet is read
// back.
CartBetRealmModel CartBetDataModel::toRealmModel() const {
    // The quorva:: prefix is required: inside this method the member toRealmModel() hides the free
    // functions of the same name.
    return CartBetRealmModel(id, stake, quorva::toRealmModel(offer), quorva::toRealmModel(market),
                             quorva::toRealmModel(button),
                             comp ? std::optional<CompRealmModel>(quorva::toRealmModel(*comp)) : std::nullopt,
                             sport ? std::optional<SportsRealmModel>(quorva::toRealmModel(*sport)) : std::nullopt);
}

}  // namespace quorva
