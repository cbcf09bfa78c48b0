/*
 * Fills the stored form of a competition and describes it to the object store. Both kinds of cart
 * bet can point at the same competition, so the schema keeps two reverse links: "bets" for boosted
 * bets and "oddsBettingBets" for odds-betting bets. DeleteRealmBetChildrenHelper requires both to
 * be empty before it deletes one.
 */
#include "app/Data/Source/Store/CompRealmModel.h"

#include "app/Data/Source/Store/CartBetRealmModel.h"
#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// Both strings arrive by value and are moved into the fields, so the parameters must not be read
// after those lines.
CompRealmModel::CompRealmModel(
    std::int64_t compId, std::string comp, std::int64_t compOrder, std::int64_t sportRef,
    std::string compFlag) {
    this->compId = compId;
    this->comp = std::move(comp);
    this->compOrder = compOrder;
    this->sportRef = sportRef;
    this->compFlag = std::move(compFlag);
}

// Both backlinks follow a property called "comp" on the bet type; that name has to match the link
// declared there.
const platform::ObjectClass& CompRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CompRealmModel>("CompRealmModel")
            .primaryKey("compId", &CompRealmModel::compId)
            .property("comp", &CompRealmModel::comp)
            .property("compOrder", &CompRealmModel::compOrder)
            .property("sportRef", &CompRealmModel::sportRef)
            .property("compFlag", &CompRealmModel::compFlag)
            .backlink<CombiBonusCartBetRealmModel>("bets", "comp")
            .backlink<CartBetRealmModel>("oddsBettingBets", "comp")
            .build();
    return objectClass;
}

}  // namespace quorva
