/*
 * Copies a draft between its data model and its stored record, field by field, handing each line
 * to the line mapping. A field added to one form must be added in both directions, or it is lost
 * on saving or loading.
 */
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataMapping.h"

#include "app/Feature/TombraSports/Data/TombraSportsDraftBetDataMapping.h"

namespace quorva {

TombraSportsDraftDataModel TombraSportsDraftDataMapping::map(const TombraSportsDraftRealmModel& realmModel) {
    TombraSportsDraftDataModel draft;
    draft.numtirInterne = realmModel.numtirInterne;
    draft.bets.reserve(realmModel.bets.size());
    for (const auto& line : realmModel.bets) draft.bets.push_back(TombraSportsDraftBetDataMapping::map(line));
    // Copied as it stands, without checking that one of the lines has this id.
    draft.selectedBetId = realmModel.selectedBetId;
    draft.expirationDate = realmModel.expirationDate;
    return draft;
}

TombraSportsDraftRealmModel TombraSportsDraftDataMapping::mapToRealm(const TombraSportsDraftDataModel& draft) {
    TombraSportsDraftRealmModel realmModel;
    realmModel.numtirInterne = draft.numtirInterne;
    realmModel.selectedBetId = draft.selectedBetId;
    realmModel.expirationDate = draft.expirationDate;
    realmModel.bets.reserve(draft.bets.size());
    for (const auto& line : draft.bets) realmModel.bets.push_back(TombraSportsDraftBetDataMapping::mapToRealm(line));
    return realmModel;
}

}  // namespace quorva
