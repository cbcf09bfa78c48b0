#pragma once

#include "app/Data/Source/Store/TombraSportsDraftRealmModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsDraftDataModel.h"

namespace quorva {

// A pool-game draft to and from its stored form, each line through
// TombraSportsDraftBetDataMapping, in order.
class TombraSportsDraftDataMapping {
public:
    static TombraSportsDraftDataModel map(const TombraSportsDraftRealmModel& realmModel);
    // A new stored draft, not yet in the store.
    static TombraSportsDraftRealmModel mapToRealm(const TombraSportsDraftDataModel& draft);
};

}  // namespace quorva
