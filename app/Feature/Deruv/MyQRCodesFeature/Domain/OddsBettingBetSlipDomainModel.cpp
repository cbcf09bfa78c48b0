/*
 * Builds the shown odds-betting slip from its stored form and works out its total stake.
 * Construction fills only what the store knows; the winnings, the total odds and the stake of a
 * multiple bet come later from the gains update, so code that reads them earlier must expect them
 * absent.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"

#include "app/Feature/Deruv/CartFeature/Domain/CartDomainMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"

namespace quorva {

OddsBettingBetSlipDomainModel::OddsBettingBetSlipDomainModel(
    std::string id, BetListType type, std::vector<CartBetDomainModel> bets, std::int64_t combined,
    std::int64_t multiple, std::int64_t k, platform::Date validityDate, std::optional<ImageData> qrCodeImageData,
    std::optional<std::string> serviceCartUId, platform::Date creationDate)
    : BaseBetSlipDomainModel(std::move(id), validityDate, std::move(qrCodeImageData), std::move(serviceCartUId),
                             creationDate),
      betListType(type),
      betList(std::move(bets)),
      combinedStake(combined),
      multipleStake(multiple),
      multipleType(k) {}

std::shared_ptr<OddsBettingBetSlipDomainModel> OddsBettingBetSlipDomainModel::fromDataModel(
    const OddsBettingBetSlipDataModel& dataModel, double boostMinimumPrice) {
    // The namespace prefix is needed: inside the class, the plain name would find the betListType
    // member instead of the function.
    auto type = quorva::betListType(dataModel.typeSelection);
    if (!type) return nullptr;
    std::vector<CartBetDomainModel> bets;
    bets.reserve(dataModel.betList.size());
    for (const auto& bet : dataModel.betList) bets.push_back(CartDomainMapping::domainModel(bet, type, boostMinimumPrice));
    return std::make_shared<OddsBettingBetSlipDomainModel>(
        dataModel.id(), *type, std::move(bets), dataModel.combinedStake, dataModel.multipleStake,
        dataModel.multipleType, dataModel.validityDate(), dataModel.qrCodeImageData(), dataModel.serviceCartUId(),
        dataModel.creationDate);
}

// Only the stakes of the slip's type count. A single slip with bets of 200 and 300 gives 500, and
// one without bets gives 0; a combined slip gives its one stake.
std::int64_t OddsBettingBetSlipDomainModel::totalStake() const {
    switch (betListType) {
    case BetListType::single: {
        std::int64_t total = 0;
        for (const auto& bet : betList) total += bet.stake;
        return total;
    }
    case BetListType::combined: return combinedStake;
    // This total is not stored with the slip, so the result is 0 until the gains update has set
    // it.
    case BetListType::multiple: return multipleTotalStake.value_or(0);
    }
    return 0;
}

}  // namespace quorva
