/*
 * Fills a cart from given values and describes it to the object store under its id. The list name
 * "betList" is also what the "cart" backlink of CartBetRealmModel refers to, so renaming it here
 * alone would break that pairing.
 */
#include "app/Data/Source/Store/CartRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

CartRealmModel::CartRealmModel(
    std::string id, std::int64_t lastUserTypeSelection, std::vector<CartBetRealmModel> betList,
    std::int64_t combinedStake, std::int64_t multipleStake, std::int64_t multipleType,
    platform::Date creationDate) {
    this->id = std::move(id);
    // The parameter's name differs from the member's, as the stored property uses the longer name
    // with the private prefix.
    this->privateLastUserTypeSelection = lastUserTypeSelection;
    this->betList = std::move(betList);
    this->combinedStake = combinedStake;
    this->multipleStake = multipleStake;
    this->multipleType = multipleType;
    this->creationDate = creationDate;
}

const platform::ObjectClass& CartRealmModel::objectClass() {
    // Initialised once, on the first call, even with several threads; the returned reference stays
    // valid until static objects are destroyed at exit.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CartRealmModel>("CartRealmModel")
            .primaryKey("id", &CartRealmModel::id)
            .list("betList", &CartRealmModel::betList)
            .property("combinedStake", &CartRealmModel::combinedStake)
            .property("multipleStake", &CartRealmModel::multipleStake)
            .property("multipleType", &CartRealmModel::multipleType)
            .property("creationDate", &CartRealmModel::creationDate)
            .property("privateLastUserTypeSelection", &CartRealmModel::privateLastUserTypeSelection)
            .build();
    return objectClass;
}

}  // namespace quorva
