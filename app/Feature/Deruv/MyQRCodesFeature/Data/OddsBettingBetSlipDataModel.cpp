/*
 * Converts an odds-betting slip between its stored form and its data model. Reading checks the raw
 * type, rebuilds each bet and derives the validity date from them, and a failure at any step gives
 * up the whole slip. Writing has no failure path and leaves the validity date out.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"

namespace quorva {

// Takes the validity date as given and does not compare it with the bets; fromRealmModel passes
// the one from earliestEnd.
OddsBettingBetSlipDataModel::OddsBettingBetSlipDataModel(
    std::string id, CartDataType type, std::vector<CartBetDataModel> bets, std::int64_t combined,
    std::int64_t multiple, std::int64_t k, platform::Date validityDate, std::optional<std::string> serviceCartUId,
    std::optional<ImageData> qrCodeImageData, platform::Date created)
    : BaseBetSlipDataModel(std::move(id), validityDate, std::move(serviceCartUId), std::move(qrCodeImageData)),
      betList(std::move(bets)),
      combinedStake(combined),
      multipleStake(multiple),
      multipleType(k),
      typeSelection(type),
      creationDate(created) {}

std::optional<platform::Date> OddsBettingBetSlipDataModel::earliestEnd(const std::vector<CartBetDataModel>& bets) {
    std::optional<platform::Date> earliest;
    for (const auto& bet : bets) {
        // Bets that end at 18:00, 15:00 and 20:00 give 15:00.
        if (!earliest || bet.offer.finTs < *earliest) earliest = bet.offer.finTs;
    }
    return earliest;
}

std::shared_ptr<OddsBettingBetSlipDataModel> OddsBettingBetSlipDataModel::fromRealmModel(const BetSlipRealmModel& r) {
    auto type = cartDataTypeFromRaw(r.privateTypeSelection);
    if (!type) return nullptr;
    std::vector<CartBetDataModel> bets;
    bets.reserve(r.betList.size());
    for (const auto& storedBet : r.betList) {
        auto bet = CartBetDataModel::fromRealmModel(storedBet);
        // One unreadable bet rejects the slip, because a slip with fewer bets than were stored
        // would be a different wager.
        if (!bet) return nullptr;
        bets.push_back(std::move(*bet));
    }
    auto validity = earliestEnd(bets);
    if (!validity) return nullptr;
    return std::make_shared<OddsBettingBetSlipDataModel>(r.id, *type, std::move(bets), r.combinedStake, r.multipleStake,
                                                         r.multipleType, *validity, r.serviceCartUId, r.qrCodeImageData,
                                                         r.creationDate);
}

BetSlipRealmModel OddsBettingBetSlipDataModel::toRealmModel() const {
    std::vector<CartBetRealmModel> bets;
    bets.reserve(betList.size());
    for (const auto& bet : betList) bets.push_back(bet.toRealmModel());
    return BetSlipRealmModel(id(), rawValue(typeSelection), std::move(bets), combinedStake, multipleStake, multipleType,
                             serviceCartUId(), qrCodeImageData(), creationDate);
}

}  // namespace quorva
