/*
 * Fills a boosted-odds bet and describes it to the object store. Unlike a CartBetRealmModel, it
 * spans a list of offers joined by one optional bonus. Its backlinks lead to the cart or slip that
 * lists it; their headers include this one, so they are included here to avoid a cycle.
 */
#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"

#include "app/Data/Source/Store/CombiBonusBetSlipRealmModel.h"
#include "app/Data/Source/Store/CombiBonusCartRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

CombiBonusCartBetRealmModel::CombiBonusCartBetRealmModel(
    std::string id, std::vector<OfferBonusRealmModel> offers, std::optional<CombiBonusRealmModel> combiBonus,
    std::optional<SportsRealmModel> sport, std::optional<CompRealmModel> comp, std::int64_t stake) {
    this->id = std::move(id);
    // An empty list is accepted as it is; nothing here checks that offers and bonus fit together.
    this->offers = std::move(offers);
    this->combiBonus = std::move(combiBonus);
    this->sport = std::move(sport);
    this->comp = std::move(comp);
    this->stake = stake;
}

const platform::ObjectClass& CombiBonusCartBetRealmModel::objectClass() {
    // Built once, on first use. Both backlinks refer to "betList", so that name has to stay the
    // same in the cart and the slip.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<CombiBonusCartBetRealmModel>("CombiBonusCartBetRealmModel")
            .primaryKey("id", &CombiBonusCartBetRealmModel::id)
            .list("offers", &CombiBonusCartBetRealmModel::offers)
            .link("combiBonus", &CombiBonusCartBetRealmModel::combiBonus)
            .link("sport", &CombiBonusCartBetRealmModel::sport)
            .link("comp", &CombiBonusCartBetRealmModel::comp)
            .property("stake", &CombiBonusCartBetRealmModel::stake)
            .backlink<CombiBonusCartRealmModel>("cart", "betList")
            .backlink<CombiBonusBetSlipRealmModel>("betSlip", "betList")
            .build();
    return objectClass;
}

}  // namespace quorva
