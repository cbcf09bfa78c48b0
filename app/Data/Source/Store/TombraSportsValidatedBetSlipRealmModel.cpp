/*
 * Builds a stored slip from its parts and describes its layout to the object store. The
 * constructor fills the struct's fields, while objectClass() ties each of them, through a member
 * pointer, to the property name it is stored under. The id comes from the base class and serves as
 * the primary key. A field added to the struct needs its own entry in the schema, since the
 * builder knows just what is listed there.
 */
#include "app/Data/Source/Store/TombraSportsValidatedBetSlipRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

TombraSportsValidatedBetSlipRealmModel::TombraSportsValidatedBetSlipRealmModel(
    std::string id, std::int64_t numtirInterne, std::vector<TombraSportsBetRealmModel> bets,
    std::string serviceCartUId, platform::Date validationDate, std::optional<platform::Date> resultedDate,
    bool isServiceCartValidated) {
    // The id belongs to the base class, so it cannot go in this constructor's initialiser list.
    // The base has already generated a UUID when this line replaces it.
    this->id = std::move(id);
    this->numtirInterne = numtirInterne;
    this->bets = std::move(bets);
    this->serviceCartUId = std::move(serviceCartUId);
    this->validationDate = validationDate;
    this->resultedDate = std::move(resultedDate);
    this->isServiceCartValidated = isServiceCartValidated;
}

const platform::ObjectClass& TombraSportsValidatedBetSlipRealmModel::objectClass() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ makes this initialisation run once even if several threads call together.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<TombraSportsValidatedBetSlipRealmModel>("TombraSportsValidatedBetSlipRealmModel")
            .primaryKey("id", &TombraSportsValidatedBetSlipRealmModel::id)
            .property("numtirInterne", &TombraSportsValidatedBetSlipRealmModel::numtirInterne)
            .list("bets", &TombraSportsValidatedBetSlipRealmModel::bets)
            .property("serviceCartUId", &TombraSportsValidatedBetSlipRealmModel::serviceCartUId)
            .property("validationDate", &TombraSportsValidatedBetSlipRealmModel::validationDate)
            .property("resultedDate", &TombraSportsValidatedBetSlipRealmModel::resultedDate)
            .property("isServiceCartValidated", &TombraSportsValidatedBetSlipRealmModel::isServiceCartValidated)
            .build();
    return objectClass;
}

}  // namespace quorva
