/*
 * Rebuilds a shown slip from its stored form, keeping its dates, image and code id. The winnings
 * are left empty, and BoostedOddsValidatedBetSlipDomainMapping gives no copy for such a slip until
 * they are filled in.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"

namespace quorva {

std::shared_ptr<BoostedOddsBetSlipDomainModel> BoostedOddsBetSlipDomainModel::fromDataModel(
    const BoostedOddsBetSlipDataModel& dataModel) {
    // Keeps the stored order of the bets.
    std::vector<BoostedOddsCartBetDomainModel> bets;
    for (const auto& bet : dataModel.betList) bets.push_back(BoostedOddsCartBetDomainModel::fromDataModel(bet));
    return std::make_shared<BoostedOddsBetSlipDomainModel>(dataModel.id(), std::move(bets), dataModel.validityDate(),
                                                           std::nullopt, dataModel.creationDate,
                                                           dataModel.qrCodeImageData(), dataModel.serviceCartUId());
}

}  // namespace quorva
