/*
 * Fills a sport snapshot and describes it to the object store, with sportId as the primary key, so
 * a sport has one stored object.
 */
#include "app/Data/Source/Store/SportsRealmModel.h"

#include "app/Data/Source/Store/CartBetRealmModel.h"
#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

SportsRealmModel::SportsRealmModel(std::int64_t sportId, std::string sport, std::int64_t sortOrder) {
    this->sportId = sportId;
    this->sport = std::move(sport);
    this->sortOrder = sortOrder;
}

const platform::ObjectClass& SportsRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<SportsRealmModel>("SportsRealmModel")
            .primaryKey("sportId", &SportsRealmModel::sportId)
            .property("sport", &SportsRealmModel::sport)
            .property("sortOrder", &SportsRealmModel::sortOrder)
            .backlink<CombiBonusCartBetRealmModel>("bets", "sport")
            .backlink<CartBetRealmModel>("oddsBettingBets", "sport")
            .build();
    return objectClass;
}

}  // namespace quorva
