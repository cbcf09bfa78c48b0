/*
 * Fills the stored form of a market and describes it to the object store. Odds-betting cart bets
 * reach it through their "market" link, and the schema exposes the reverse side as "bets". While
 * that set is not empty, DeleteRealmBetChildrenHelper keeps the market.
 */
#include "app/Data/Source/Store/MarketRealmModel.h"

#include "app/Data/Source/Store/CartBetRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// Five parameters are 64-bit integers, three of them in a row, and the compiler cannot tell them
// apart. Swapped arguments still compile, so check the order against this list at each call.
MarketRealmModel::MarketRealmModel(
    std::int64_t eventId, std::string lib, std::string handicap, std::int64_t pariTypeRef,
    std::int64_t statusRef, std::int64_t marketId, std::int64_t indexList,
    std::string authorizationExclusion, std::int64_t pos, bool isBoostEnabled) {
    this->eventId = eventId;
    this->lib = std::move(lib);
    this->handicap = std::move(handicap);
    this->pariTypeRef = pariTypeRef;
    this->statusRef = statusRef;
    this->marketId = marketId;
    this->indexList = indexList;
    this->authorizationExclusion = std::move(authorizationExclusion);
    this->pos = pos;
    this->isBoostEnabled = isBoostEnabled;
}

// The key is marketId although it comes sixth in the chain. eventId is an ordinary property, so
// several markets can belong to one event.
const platform::ObjectClass& MarketRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<MarketRealmModel>("MarketRealmModel")
            .property("eventId", &MarketRealmModel::eventId)
            .property("lib", &MarketRealmModel::lib)
            .property("handicap", &MarketRealmModel::handicap)
            .property("pariTypeRef", &MarketRealmModel::pariTypeRef)
            .property("statusRef", &MarketRealmModel::statusRef)
            .primaryKey("marketId", &MarketRealmModel::marketId)
            .property("indexList", &MarketRealmModel::indexList)
            .property("authorizationExclusion", &MarketRealmModel::authorizationExclusion)
            .property("pos", &MarketRealmModel::pos)
            .property("isBoostEnabled", &MarketRealmModel::isBoostEnabled)
            .backlink<CartBetRealmModel>("bets", "market")
            .build();
    // Returns a reference to the static, which stays valid for later callers without a new schema
    // being built.
    return objectClass;
}

}  // namespace quorva
