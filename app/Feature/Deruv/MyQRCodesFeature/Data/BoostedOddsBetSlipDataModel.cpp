/*
 * Converts boosted-odds slips between their stored form and the data model. The validity date is
 * not among the values toRealmModel writes, so fromRealmModel has to work it out from the bets,
 * and gives null when it cannot.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"

namespace quorva {

BoostedOddsBetSlipDataModel::BoostedOddsBetSlipDataModel(std::string id, std::vector<BoostedOddsCartBetDataModel> bets,
                                                         platform::Date validityDate,
                                                         std::optional<std::string> serviceCartUId,
                                                         std::optional<ImageData> qrCodeImageData,
                                                         platform::Date created)
    : BaseBetSlipDataModel(std::move(id), validityDate, std::move(serviceCartUId), std::move(qrCodeImageData)),
      betList(std::move(bets)),
      creationDate(created) {}

// A single pass that keeps the smallest end: 20:00, 18:30 and 21:15 give 18:30. An empty list
// gives nothing, which is how fromRealmModel refuses a slip without bets.
std::optional<platform::Date> BoostedOddsBetSlipDataModel::earliestEnd(const std::vector<BoostedOddsCartBetDataModel>& bets) {
    std::optional<platform::Date> earliest;
    for (const auto& bet : bets) {
        if (!earliest || bet.combiBonus.finTs < *earliest) earliest = bet.combiBonus.finTs;
    }
    return earliest;
}

std::shared_ptr<BoostedOddsBetSlipDataModel> BoostedOddsBetSlipDataModel::fromRealmModel(
    const CombiBonusBetSlipRealmModel& r) {
    std::vector<BoostedOddsCartBetDataModel> bets;
    for (const auto& stored : r.betList) {
        auto bet = BoostedOddsCartBetMapping::dataModel(stored);
        // One unreadable bet refuses the whole slip, since leaving it out would change the
        // combination. MyQRCodesDataSource deletes a slip for which it gets null.
        if (!bet) return nullptr;
        bets.push_back(std::move(*bet));
    }
    // Has to be computed before `bets` is moved into the model below.
    auto validity = earliestEnd(bets);
    if (!validity) return nullptr;
    return std::make_shared<BoostedOddsBetSlipDataModel>(r.id, std::move(bets), *validity, r.serviceCartUId,
                                                         r.qrCodeImageData, r.creationDate);
}

CombiBonusBetSlipRealmModel BoostedOddsBetSlipDataModel::toRealmModel() const {
    std::vector<CombiBonusCartBetRealmModel> bets;
    for (const auto& bet : betList) bets.push_back(BoostedOddsCartBetMapping::realmModel(bet));
    return CombiBonusBetSlipRealmModel(id(), std::move(bets), serviceCartUId(), qrCodeImageData(), creationDate);
}

}  // namespace quorva
