#pragma once

#include "app/Data/Source/Store/CombiBonusCartRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartBetDataModel.h"

#include "platform/core/Clock.h"

#include <string>
#include <vector>

namespace quorva {

// The boosted-odds cart as stored: its bets in the order they were added. The repository's
// cached copy is shared by reference and changed in place.
struct BoostedOddsCartDataModel {
    std::string id;
    std::vector<BoostedOddsCartBetDataModel> betList;
    platform::Date creationDate{};

    bool operator==(const BoostedOddsCartDataModel&) const = default;
};

// Stored cart to data model and back; a stored bet without its combination is dropped.
class BoostedOddsCartMapping {
public:
    static BoostedOddsCartDataModel dataModel(const CombiBonusCartRealmModel& realmModel);
    static CombiBonusCartRealmModel realmModel(const BoostedOddsCartDataModel& cart);
};

}  // namespace quorva
