#pragma once

#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CompDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/OfferBonusDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/SportsDataModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One boosted-odds bet of the boosted-odds cart or of a boosted-odds slip, with its snapshots.
struct BoostedOddsCartBetDataModel {
    std::string id;
    // The lines of the boosted combination, in their stored order.
    std::vector<OfferBonusDataModel> offers;
    // Its `finTs` is the end of the boosted offer.
    BoostedOddsDataModel combiBonus;
    std::optional<SportsDataModel> sport;
    std::optional<CompDataModel> comp;
    std::int64_t stake = 0;

    bool operator==(const BoostedOddsCartBetDataModel&) const = default;
};

// Stored bet to data model and back, snapshot by snapshot.
class BoostedOddsCartBetMapping {
public:
    // None when the stored bet lacks its combination snapshot.
    static std::optional<BoostedOddsCartBetDataModel> dataModel(const CombiBonusCartBetRealmModel& realmModel);
    static CombiBonusCartBetRealmModel realmModel(const BoostedOddsCartBetDataModel& bet);
    // The shared children, keyed by the offer's identifiers.
    static OfferBonusRealmModel realmModel(const OfferBonusDataModel& line);
    static CombiBonusRealmModel realmModel(const BoostedOddsDataModel& combination);
};

}  // namespace quorva
