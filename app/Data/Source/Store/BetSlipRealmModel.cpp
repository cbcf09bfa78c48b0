/*
 * Fills a slip from given values and describes its members to the object store. The description
 * pairs each stored name with a member pointer, and the id serves as primary key. Bets hang off
 * the slip through "betList", the same name that CartBetRealmModel gives for its "betSlip"
 * backlink, so the two strings have to change together.
 */
#include "app/Data/Source/Store/BetSlipRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

BetSlipRealmModel::BetSlipRealmModel(
    std::string id, std::int64_t typeSelection, std::vector<CartBetRealmModel> betList,
    std::int64_t combinedStake, std::int64_t multipleStake, std::int64_t multipleType,
    std::optional<std::string> serviceCartUId, std::optional<platform::StoreBytes> qrCodeImageData,
    platform::Date creationDate) {
    // The parameters hide members of the same name, hence this-> on the left; the strings, list
    // and image bytes are moved rather than copied again.
    this->id = std::move(id);
    this->privateTypeSelection = typeSelection;
    this->betList = std::move(betList);
    this->combinedStake = combinedStake;
    this->multipleStake = multipleStake;
    this->multipleType = multipleType;
    this->serviceCartUId = std::move(serviceCartUId);
    this->qrCodeImageData = std::move(qrCodeImageData);
    this->creationDate = creationDate;
}

const platform::ObjectClass& BetSlipRealmModel::objectClass() {
    // Built on the first call, once even when threads race for it, and shared by reference until
    // the process ends.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<BetSlipRealmModel>("BetSlipRealmModel")
            .primaryKey("id", &BetSlipRealmModel::id)
            .list("betList", &BetSlipRealmModel::betList)
            .property("combinedStake", &BetSlipRealmModel::combinedStake)
            .property("multipleStake", &BetSlipRealmModel::multipleStake)
            .property("multipleType", &BetSlipRealmModel::multipleType)
            .property("serviceCartUId", &BetSlipRealmModel::serviceCartUId)
            .property("qrCodeImageData", &BetSlipRealmModel::qrCodeImageData)
            .property("creationDate", &BetSlipRealmModel::creationDate)
            .property("privateTypeSelection", &BetSlipRealmModel::privateTypeSelection)
            .build();
    return objectClass;
}

}  // namespace quorva
