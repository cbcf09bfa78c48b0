/*
 * Converts one grid line between its data model and its stored record, leaving the text syntax of
 * a pick to TombraSportsBetLineFormat. Both directions must handle the cancelled case alike, or a
 * saved line would read back differently.
 */
#include "app/Feature/TombraSports/Data/TombraSportsDraftBetDataMapping.h"

#include "app/Data/Source/Store/TombraSportsBetLineFormat.h"
#include "app/Feature/TombraSports/Data/TombraSportsQuickPickModeDataMapping.h"

namespace quorva {

TombraSportsBetRealmModel TombraSportsDraftBetDataMapping::mapToRealm(const TombraSportsBetDataModel& bet) {
    TombraSportsBetRealmModel realmModel;
    realmModel.id = bet.id;
    realmModel.creationDate = bet.creationDate;
    realmModel.quickPickMode = TombraSportsQuickPickModeDataMapping::text(bet.quickPickMode);
    realmModel.events.reserve(bet.events.size());
    // The map is walked by ascending key, so the stored order does not depend on the order of
    // picking.
    for (const auto& [key, eventBet] : bet.events) {
        // Null labels stand for a cancelled match: key 12 is stored as "12:A", while the labels 1
        // and N give "12:1,N".
        const auto* labels = eventBet.labels();
        realmModel.events.push_back(labels ? TombraSportsBetLineFormat::entry(key, *labels)
                                           : TombraSportsBetLineFormat::canceledEntry(key));
    }
    return realmModel;
}

TombraSportsBetDataModel TombraSportsDraftBetDataMapping::map(const TombraSportsBetRealmModel& realmModel) {
    TombraSportsBetDataModel bet;
    bet.id = realmModel.id;
    bet.creationDate = realmModel.creationDate;
    bet.quickPickMode = TombraSportsQuickPickModeDataMapping::mode(realmModel.quickPickMode);
    for (const auto& text : realmModel.events) {
        const auto entry = TombraSportsBetLineFormat::parse(text);
        bet.events.insert_or_assign(entry.key, entry.canceled ? TombraSportsEventBet::canceled()
                                                              : TombraSportsEventBet::outcomes(entry.labels));
    }
    return bet;
}

std::pair<std::int64_t, std::vector<std::string>> TombraSportsDraftBetDataMapping::parseEvent(std::string_view text) {
    auto entry = TombraSportsBetLineFormat::parse(text);
    // A cancelled entry is given back as its one label, so "12:A" yields 12 with {"A"}.
    if (entry.canceled) return {entry.key, {std::string(TombraSportsBetLineFormat::canceledLabel)}};
    return {entry.key, std::move(entry.labels)};
}

}  // namespace quorva
