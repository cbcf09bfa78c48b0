/*
 * Fills the stored form of a boosted combination and describes it to the object store. The
 * constructor builds one object from loose values, while objectClass ties each stored name to a
 * member. Cart bets point here through their combiBonus link; the schema exposes the reverse side
 * as "bets", which DeleteRealmBetChildrenHelper tests before it removes a combination.
 */
#include "app/Data/Source/Store/CombiBonusRealmModel.h"

#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// Parameters and fields share their names, so each assignment needs this-> to reach the member;
// without it a parameter would just be assigned to itself. The label is taken by value and then
// moved, which saves a second string copy.
CombiBonusRealmModel::CombiBonusRealmModel(
    std::int64_t marketBonusId, platform::Date finTs, std::int64_t bonusPer, double coteBefore,
    double coteAfter, std::int64_t tendance, std::int64_t compRef, std::int64_t sportRef,
    std::int64_t indexList, std::int64_t marketTypeId, std::string marketTypeLabel) {
    this->marketBonusId = marketBonusId;
    this->finTs = finTs;
    this->bonusPer = bonusPer;
    this->coteBefore = coteBefore;
    this->coteAfter = coteAfter;
    this->tendance = tendance;
    this->compRef = compRef;
    this->sportRef = sportRef;
    this->indexList = indexList;
    this->marketTypeId = marketTypeId;
    this->marketTypeLabel = std::move(marketTypeLabel);
}

// The names in quotes are what the store and its queries see. Renaming "bets" here without
// changing the helper's predicates would break the cleanup of unused combinations.
const platform::ObjectClass& CombiBonusRealmModel::objectClass() {
    // A function-local static is built on the first call, and C++ guarantees that concurrent first
    // callers still build it once.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CombiBonusRealmModel>("CombiBonusRealmModel")
            .primaryKey("marketBonusId", &CombiBonusRealmModel::marketBonusId)
            .property("finTs", &CombiBonusRealmModel::finTs)
            .property("bonusPer", &CombiBonusRealmModel::bonusPer)
            .property("coteBefore", &CombiBonusRealmModel::coteBefore)
            .property("coteAfter", &CombiBonusRealmModel::coteAfter)
            .property("tendance", &CombiBonusRealmModel::tendance)
            .property("compRef", &CombiBonusRealmModel::compRef)
            .property("sportRef", &CombiBonusRealmModel::sportRef)
            .property("indexList", &CombiBonusRealmModel::indexList)
            .property("marketTypeId", &CombiBonusRealmModel::marketTypeId)
            .property("marketTypeLabel", &CombiBonusRealmModel::marketTypeLabel)
            .backlink<CombiBonusCartBetRealmModel>("bets", "combiBonus")
            .build();
    return objectClass;
}

}  // namespace quorva
