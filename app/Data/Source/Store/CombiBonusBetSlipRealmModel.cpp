/*
 * Fills a boosted-odds slip and describes it to the object store. It carries no stake of its own:
 * the stakes sit in the bets of its list. The name "betList" is the one
 * CombiBonusCartBetRealmModel gives for its "betSlip" backlink.
 */
#include "app/Data/Source/Store/CombiBonusBetSlipRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

CombiBonusBetSlipRealmModel::CombiBonusBetSlipRealmModel(
    std::string id, std::vector<CombiBonusCartBetRealmModel> betList,
    std::optional<std::string> serviceCartUId, std::optional<platform::StoreBytes> qrCodeImageData,
    platform::Date creationDate) {
    this->id = std::move(id);
    // The list arrives by value and is moved in, so a caller that passes a temporary pays for no
    // copy of the bets.
    this->betList = std::move(betList);
    this->serviceCartUId = std::move(serviceCartUId);
    this->qrCodeImageData = std::move(qrCodeImageData);
    this->creationDate = creationDate;
}

const platform::ObjectClass& CombiBonusBetSlipRealmModel::objectClass() {
    // Built on first use and then shared by all callers.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CombiBonusBetSlipRealmModel>("CombiBonusBetSlipRealmModel")
            .primaryKey("id", &CombiBonusBetSlipRealmModel::id)
            .list("betList", &CombiBonusBetSlipRealmModel::betList)
            .property("serviceCartUId", &CombiBonusBetSlipRealmModel::serviceCartUId)
            .property("qrCodeImageData", &CombiBonusBetSlipRealmModel::qrCodeImageData)
            .property("creationDate", &CombiBonusBetSlipRealmModel::creationDate)
            .build();
    return objectClass;
}

}  // namespace quorva
