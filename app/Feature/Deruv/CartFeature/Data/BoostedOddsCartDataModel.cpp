/*
 * Converts the whole cart bet by bet, keeping the order of the list. A bet that cannot be read is
 * logged and left out, so a stored cart of three with one such bet loads as two.
 */
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartDataModel.h"

#include "app/Utils/Logging/DLog.h"

namespace quorva {

BoostedOddsCartDataModel BoostedOddsCartMapping::dataModel(const CombiBonusCartRealmModel& realmModel) {
    BoostedOddsCartDataModel cart;
    cart.id = realmModel.id;
    cart.creationDate = realmModel.creationDate;
    for (const auto& storedBet : realmModel.betList) {
        if (auto bet = BoostedOddsCartBetMapping::dataModel(storedBet)) {
            cart.betList.push_back(std::move(*bet));
        } else {
            DLOG_WARNING("Stored boosted-odds bet without its combination dropped: " + storedBet.id);
        }
    }
    return cart;
}

CombiBonusCartRealmModel BoostedOddsCartMapping::realmModel(const BoostedOddsCartDataModel& cart) {
    std::vector<CombiBonusCartBetRealmModel> bets;
    bets.reserve(cart.betList.size());
    // No bet can be dropped in this direction, since the data model always holds a combination.
    // Bets dropped on reading are therefore absent from what is written back.
    for (const auto& bet : cart.betList) bets.push_back(BoostedOddsCartBetMapping::realmModel(bet));
    return CombiBonusCartRealmModel(cart.id, std::move(bets), cart.creationDate);
}

}  // namespace quorva
