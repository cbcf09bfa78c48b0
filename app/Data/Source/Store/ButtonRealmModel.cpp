/*
 * Fills an outcome snapshot, derives its primary key from two of its values, and describes it to
 * the object store. The backlink "bets" follows the "button" link declared by CartBetRealmModel,
 * so that name must match on both sides.
 */
#include "app/Data/Source/Store/ButtonRealmModel.h"

#include "app/Data/Source/Store/CartBetRealmModel.h"

#include "platform/objectstore/ObjectSchema.h"

#include <utility>

namespace quorva {

ButtonRealmModel::ButtonRealmModel(
    std::int64_t marketId, std::string lib, double cote, std::int64_t pos, std::int64_t tendance,
    std::int64_t status, std::int64_t winner, std::string team) {
    this->marketId = marketId;
    this->lib = std::move(lib);
    this->cote = cote;
    this->pos = pos;
    this->tendance = tendance;
    this->status = status;
    this->winner = winner;
    this->team = std::move(team);
    // Market 12 at position 3 gives "12_3". The separator keeps it apart from market 1 at position
    // 23, "1_23". The key isn't rebuilt when either member changes later.
    buttonId = std::to_string(marketId) + "_" + std::to_string(pos);
}

const platform::ObjectClass& ButtonRealmModel::objectClass() {
    // The static is built once, on first use, and callers share the reference.
    static const platform::ObjectClass objectClass =
        platform::ObjectSchema<ButtonRealmModel>("ButtonRealmModel")
            .property("marketId", &ButtonRealmModel::marketId)
            .property("lib", &ButtonRealmModel::lib)
            .property("cote", &ButtonRealmModel::cote)
            .property("pos", &ButtonRealmModel::pos)
            .property("tendance", &ButtonRealmModel::tendance)
            .property("status", &ButtonRealmModel::status)
            .property("winner", &ButtonRealmModel::winner)
            .property("team", &ButtonRealmModel::team)
            .primaryKey("buttonId", &ButtonRealmModel::buttonId)
            .backlink<CartBetRealmModel>("bets", "button")
            .build();
    return objectClass;
}

}  // namespace quorva
