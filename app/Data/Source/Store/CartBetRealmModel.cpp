/*
 * Fills a bet from given snapshots and describes it to the object store. Snapshots are stored as
 * links, while the two backlinks lead from a bet to the cart or slip whose "betList" holds it. The
 * owners' headers include this bet's header, so they are included here rather than there, which
 * avoids a cycle.
 */
#include "app/Data/Source/Store/CartBetRealmModel.h"

#include "app/Data/Source/Store/BetSlipRealmModel.h"
#include "app/Data/Source/Store/CartRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

CartBetRealmModel::CartBetRealmModel(
    std::string id, std::int64_t stake, std::optional<Offer1N2RealmModel> offer,
    std::optional<MarketRealmModel> market, std::optional<ButtonRealmModel> button,
    std::optional<CompRealmModel> comp, std::optional<SportsRealmModel> sport) {
    this->id = std::move(id);
    this->stake = stake;
    // Moving an empty optional leaves the link empty: a bet can lack any of its snapshots.
    this->offer = std::move(offer);
    this->market = std::move(market);
    this->button = std::move(button);
    this->comp = std::move(comp);
    this->sport = std::move(sport);
}

const platform::ObjectClass& CartBetRealmModel::objectClass() {
    // Built once on the first call; both backlink names have to match the list name in the owners'
    // descriptions.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CartBetRealmModel>("CartBetRealmModel")
            .primaryKey("id", &CartBetRealmModel::id)
            .property("stake", &CartBetRealmModel::stake)
            .link("offer", &CartBetRealmModel::offer)
            .link("market", &CartBetRealmModel::market)
            .link("button", &CartBetRealmModel::button)
            .link("comp", &CartBetRealmModel::comp)
            .link("sport", &CartBetRealmModel::sport)
            .backlink<CartRealmModel>("cart", "betList")
            .backlink<BetSlipRealmModel>("betSlip", "betList")
            .build();
    return objectClass;
}

}  // namespace quorva
