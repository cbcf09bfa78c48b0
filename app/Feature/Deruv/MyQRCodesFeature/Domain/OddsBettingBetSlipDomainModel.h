#pragma once

#include "app/Utils/Models/BetListType.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartBetDomainModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombinedBoostDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

class OddsBettingBetSlipDataModel;

// A validated odds-betting slip; the winnings fields stay absent until the gains update fills them.
class OddsBettingBetSlipDomainModel final : public BaseBetSlipDomainModel {
public:
    OddsBettingBetSlipDomainModel(std::string id, BetListType betListType, std::vector<CartBetDomainModel> betList,
                                  std::int64_t combinedStake, std::int64_t multipleStake, std::int64_t multipleType,
                                  platform::Date validityDate, std::optional<ImageData> qrCodeImageData,
                                  std::optional<std::string> serviceCartUId, platform::Date creationDate);

    // Bets mapped with the slip's own type, so only a combined slip has boost-eligible bets.
    // None for a slip without a type (the app never stores one).
    static std::shared_ptr<OddsBettingBetSlipDomainModel> fromDataModel(const OddsBettingBetSlipDataModel& dataModel,
                                                                        double boostMinimumPrice);

    BetSlipDomainKind kind() const override { return this; }
    std::int64_t totalStake() const override;

    BetListType betListType;
    std::vector<CartBetDomainModel> betList;
    std::int64_t combinedStake;
    std::int64_t multipleStake;
    std::int64_t multipleType;
    std::optional<double> singleTotalWinnings;
    std::optional<double> combinedWinningsBeforeBoost;
    std::optional<double> combinedWinningsWithBoost;
    std::optional<double> combinedTotalOdds;
    std::optional<double> multipleWinnings;
    std::optional<std::int64_t> multipleTotalStake;
    std::optional<CombinedBoostDomainModel> combinedBoost;
};

}  // namespace quorva
