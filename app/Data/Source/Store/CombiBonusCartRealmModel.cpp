/*
 * Fills a boosted-odds cart and describes it to the object store; "betList" pairs with the "cart"
 * backlink of CombiBonusCartBetRealmModel.
 */
#include "app/Data/Source/Store/CombiBonusCartRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

CombiBonusCartRealmModel::CombiBonusCartRealmModel(
    std::string id, std::vector<CombiBonusCartBetRealmModel> betList, platform::Date creationDate) {
    this->id = std::move(id);
    this->betList = std::move(betList);
    this->creationDate = creationDate;
}

const platform::ObjectClass& CombiBonusCartRealmModel::objectClass() {
    // Initialised once, on the first call, and handed out by reference, so later calls don't build
    // the description again.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CombiBonusCartRealmModel>("CombiBonusCartRealmModel")
            .primaryKey("id", &CombiBonusCartRealmModel::id)
            .list("betList", &CombiBonusCartRealmModel::betList)
            .property("creationDate", &CombiBonusCartRealmModel::creationDate)
            .build();
    return objectClass;
}

}  // namespace quorva
