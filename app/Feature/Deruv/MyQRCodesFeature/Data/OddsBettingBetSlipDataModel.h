#pragma once

#include "app/Data/Source/Store/BetSlipRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CartBetDataModel.h"
#include "app/Utils/Models/CartDataType.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BaseBetSlipDataModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

// A stored odds-betting slip. The store keeps no validity date: it is the earliest end of
// betting of the bets, derived again on every read.
class OddsBettingBetSlipDataModel final : public BaseBetSlipDataModel {
public:
    BetSlipDataKind kind() const override { return this; }
    OddsBettingBetSlipDataModel(std::string id, CartDataType typeSelection, std::vector<CartBetDataModel> betList,
                                std::int64_t combinedStake, std::int64_t multipleStake, std::int64_t multipleType,
                                platform::Date validityDate, std::optional<std::string> serviceCartUId,
                                std::optional<ImageData> qrCodeImageData, platform::Date creationDate);

    // None when the stored slip cannot be read back: no bet, a bet without its snapshots, or a
    // type selection outside the known values.
    static std::shared_ptr<OddsBettingBetSlipDataModel> fromRealmModel(const BetSlipRealmModel& realmModel);
    BetSlipRealmModel toRealmModel() const;

    // The earliest end of betting of the bets, the first bet on equal times; none without bets.
    static std::optional<platform::Date> earliestEnd(const std::vector<CartBetDataModel>& bets);

    std::vector<CartBetDataModel> betList;
    std::int64_t combinedStake;
    std::int64_t multipleStake;
    std::int64_t multipleType;
    CartDataType typeSelection;
    platform::Date creationDate;
};

}  // namespace quorva
