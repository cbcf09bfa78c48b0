/*
 * Fills the stored form of an event and describes it to the object store. Odds-betting cart bets
 * reach it through their "offer" link, which the schema turns into "bets" so that unused events
 * can be found and deleted.
 */
#include "app/Data/Source/Store/Offer1N2RealmModel.h"

#include "app/Data/Source/Store/CartBetRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

// startTs and finTs have the same type and sit side by side, so swapping them compiles; their
// order is not checked here.
Offer1N2RealmModel::Offer1N2RealmModel(
    std::int64_t eventId, platform::Date startTs, platform::Date finTs, std::int64_t compRef,
    std::int64_t sportId, std::string match, std::int64_t statId) {
    this->eventId = eventId;
    this->startTs = startTs;
    this->finTs = finTs;
    this->compRef = compRef;
    this->sportId = sportId;
    this->match = std::move(match);
    this->statId = statId;
}

// eventId is the key here, while a stored market holds the same kind of number as an ordinary
// property.
const platform::ObjectClass& Offer1N2RealmModel::objectClass() {
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<Offer1N2RealmModel>("Offer1N2RealmModel")
            .primaryKey("eventId", &Offer1N2RealmModel::eventId)
            .property("startTs", &Offer1N2RealmModel::startTs)
            .property("finTs", &Offer1N2RealmModel::finTs)
            .property("compRef", &Offer1N2RealmModel::compRef)
            .property("sportId", &Offer1N2RealmModel::sportId)
            .property("match", &Offer1N2RealmModel::match)
            .property("statId", &Offer1N2RealmModel::statId)
            .backlink<CartBetRealmModel>("bets", "offer")
            .build();
    return objectClass;
}

}  // namespace quorva
