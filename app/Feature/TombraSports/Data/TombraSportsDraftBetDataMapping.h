#pragma once

#include "app/Data/Source/Store/TombraSportsBetRealmModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorva {

// A pool-game line to and from its stored form: one "key:label,label" text per picked match
// ("key:A" when cancelled) and the quick-pick mode's text. Serves drafts, code slips and
// validated slips alike.
class TombraSportsDraftBetDataMapping {
public:
    // A new stored line, not yet in the store.
    static TombraSportsBetRealmModel mapToRealm(const TombraSportsBetDataModel& bet);
    // A later text for the same match replaces an earlier one; the single label "A" reads as
    // cancelled.
    static TombraSportsBetDataModel map(const TombraSportsBetRealmModel& realmModel);
    // (key, labels) of one stored text; key 0 with no label when the key is not a number.
    static std::pair<std::int64_t, std::vector<std::string>> parseEvent(std::string_view text);
};

}  // namespace quorva
