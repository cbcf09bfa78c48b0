/*
 * Builds the stored form of one bonus outcome line and describes it to the object store. The
 * constructor copies its arguments and derives the text key from two of them, while objectClass()
 * ties each stored name to a member. RealmConfiguration::objectClasses() hands that description to
 * the store.
 */
#include "app/Data/Source/Store/OfferBonusRealmModel.h"

#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

OfferBonusRealmModel::OfferBonusRealmModel(
    std::int64_t marketId, std::int64_t marketBonusId, double cote, std::string match, std::string pronostic,
    std::int64_t sortOrder, std::int64_t indexList, std::int64_t outcomePos, std::int64_t eventId) {
    this->marketId = marketId;
    this->marketBonusId = marketBonusId;
    this->cote = cote;
    this->match = std::move(match);
    this->pronostic = std::move(pronostic);
    this->sortOrder = sortOrder;
    this->indexList = indexList;
    this->outcomePos = outcomePos;
    this->eventId = eventId;
    // Marking 812 with sort order 3 gives "812_3", so two lines with that pair share a primary key
    // even if their marketId differs. The key is computed only here and does not follow later
    // changes to either number.
    offerBonusId = std::to_string(marketBonusId) + "_" + std::to_string(sortOrder);
}

const platform::ObjectClass& OfferBonusRealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<OfferBonusRealmModel>("OfferBonusRealmModel")
            .property("marketId", &OfferBonusRealmModel::marketId)
            .property("marketBonusId", &OfferBonusRealmModel::marketBonusId)
            .property("cote", &OfferBonusRealmModel::cote)
            .property("match", &OfferBonusRealmModel::match)
            .property("pronostic", &OfferBonusRealmModel::pronostic)
            .property("sortOrder", &OfferBonusRealmModel::sortOrder)
            .property("indexList", &OfferBonusRealmModel::indexList)
            .primaryKey("offerBonusId", &OfferBonusRealmModel::offerBonusId)
            .property("outcomePos", &OfferBonusRealmModel::outcomePos)
            .property("eventId", &OfferBonusRealmModel::eventId)
            .backlink<CombiBonusCartBetRealmModel>("bets", "offers")
            .build();
    return objectClass;
}

}  // namespace quorva
