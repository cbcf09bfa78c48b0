#pragma once

#include "app/Data/Source/Store/CombiBonusBetSlipRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartBetDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BaseBetSlipDataModel.h"

#include <memory>
#include <vector>

namespace quorva {

// A stored boosted-odds slip; its validity date is the earliest end of its boosted offers,
// derived again on every read.
class BoostedOddsBetSlipDataModel final : public BaseBetSlipDataModel {
public:
    BetSlipDataKind kind() const override { return this; }
    BoostedOddsBetSlipDataModel(std::string id, std::vector<BoostedOddsCartBetDataModel> betList,
                                platform::Date validityDate, std::optional<std::string> serviceCartUId,
                                std::optional<ImageData> qrCodeImageData, platform::Date creationDate);

    // None without a bet or with a bet missing its combination snapshot.
    static std::shared_ptr<BoostedOddsBetSlipDataModel> fromRealmModel(const CombiBonusBetSlipRealmModel& realmModel);
    CombiBonusBetSlipRealmModel toRealmModel() const;
    static std::optional<platform::Date> earliestEnd(const std::vector<BoostedOddsCartBetDataModel>& bets);

    std::vector<BoostedOddsCartBetDataModel> betList;
    platform::Date creationDate;
};

}  // namespace quorva
