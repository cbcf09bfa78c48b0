/*
 * Holds a boosted-odds slip in its shown form, adding its bets and winnings to what the base class
 * keeps. The stake is worked out from the bets on each call, so it follows changes to the public
 * bet list, while the winnings are a separate value that does not.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartBetDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace quorva {

class BoostedOddsBetSlipDataModel;

// A validated boosted-odds slip; `winnings` are the cart's, given at construction.
class BoostedOddsBetSlipDomainModel final : public BaseBetSlipDomainModel {
public:
    BoostedOddsBetSlipDomainModel(std::string id, std::vector<BoostedOddsCartBetDomainModel> betList,
                                  platform::Date validityDate, std::optional<double> winnings,
                                  platform::Date creationDate, std::optional<ImageData> qrCodeImageData,
                                  std::optional<std::string> serviceCartUId)
        : BaseBetSlipDomainModel(std::move(id), validityDate, std::move(qrCodeImageData), std::move(serviceCartUId),
                                 creationDate),
          betList(std::move(betList)),
          winnings(winnings) {}

    // Bets mapped one by one; no winnings.
    static std::shared_ptr<BoostedOddsBetSlipDomainModel> fromDataModel(const BoostedOddsBetSlipDataModel& dataModel);

    // The pointer is to this very slip and is valid only as long as it lives.
    BetSlipDomainKind kind() const override { return this; }
    std::int64_t totalStake() const override {
        // Stakes of 500 and 300 give 800; a slip without bets gives 0.
        std::int64_t total = 0;
        for (const auto& bet : betList) total += bet.stake;
        return total;
    }

    std::vector<BoostedOddsCartBetDomainModel> betList;
    // Empty means unknown, not zero; my bets take no copy of the slip then.
    std::optional<double> winnings;
};

}  // namespace quorva
