/*
 * Fills a pool-game slip and describes it to the object store. The slip is keyed by its inherited
 * id and refers to its grid lines through a list.
 */
#include "app/Data/Source/Store/TombraSportsBetSlipRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// validityDate comes third and creationDate last, and both have the same type, so swapping them
// compiles without complaint.
TombraSportsBetSlipRealmModel::TombraSportsBetSlipRealmModel(
    std::string id, std::int64_t numtirInterne, platform::Date validityDate,
    std::vector<TombraSportsBetRealmModel> bets, std::optional<std::string> serviceCartUId,
    std::optional<platform::StoreBytes> qrCodeImageData, platform::Date creationDate) {
    this->id = std::move(id);
    this->numtirInterne = numtirInterne;
    this->validityDate = validityDate;
    this->bets = std::move(bets);
    this->serviceCartUId = std::move(serviceCartUId);
    this->qrCodeImageData = std::move(qrCodeImageData);
    this->creationDate = creationDate;
}

const platform::ObjectClass& TombraSportsBetSlipRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<TombraSportsBetSlipRealmModel>("TombraSportsBetSlipRealmModel")
            .primaryKey("id", &TombraSportsBetSlipRealmModel::id)
            .property("numtirInterne", &TombraSportsBetSlipRealmModel::numtirInterne)
            .list("bets", &TombraSportsBetSlipRealmModel::bets)
            .property("serviceCartUId", &TombraSportsBetSlipRealmModel::serviceCartUId)
            .property("qrCodeImageData", &TombraSportsBetSlipRealmModel::qrCodeImageData)
            .property("creationDate", &TombraSportsBetSlipRealmModel::creationDate)
            .property("validityDate", &TombraSportsBetSlipRealmModel::validityDate)
            .build();
    return objectClass;
}

}  // namespace quorva
