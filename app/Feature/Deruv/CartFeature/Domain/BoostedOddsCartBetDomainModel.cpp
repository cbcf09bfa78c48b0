/*
 * Turns a stored boosted-odds bet into the model that the rules and screens read, flattening the
 * combination row into the bet and copying its outcome lines in their stored order. Winnings stay
 * absent here, since they are computed later on the whole cart.
 */
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartBetDomainModel.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

std::vector<std::string> BoostedOddsCartBetDomainModel::outcomes() const {
    std::vector<std::string> texts;
    texts.reserve(offerBonusList.size());
    for (const auto& line : offerBonusList) texts.push_back(line.pronostic);
    return texts;
}

BoostedOddsCartBetDomainModel BoostedOddsCartBetDomainModel::fromDataModel(const BoostedOddsCartBetDataModel& bet) {
    const BoostedOddsDataModel& combination = bet.combiBonus;
    BoostedOddsCartBetDomainModel model;
    model.id = bet.id;
    model.stake = bet.stake;
    model.marketBonusId = combination.marketBonusId;
    model.finTs = combination.finTs;
    model.bonusPer = combination.bonusPer;
    model.odds = combination.coteAfter;
    model.oddsBefore = combination.coteBefore;
    // A combination over several sports (competitions) has no single row to name it.
    model.sportId = combination.sportRef;
    // The fallback text replaces just the name; sportId above still carries the combination's own
    // reference, and the competition below works the same way.
    model.sport = bet.sport ? bet.sport->sport : R::string::cart::myCartBoostedOddsMultiSport();
    model.compId = combination.compRef;
    model.comp = bet.comp ? bet.comp->comp : R::string::cart::myCartBoostedOddsMultiComp();
    model.indexList = combination.indexList;
    model.marketTypeId = combination.marketTypeId;
    model.marketTypeLabel = combination.marketTypeLabel;
    model.offerBonusList.reserve(bet.offers.size());
    for (const auto& line : bet.offers) {
        // The values are matched by position to the members of OfferBonusDomainModel. Most are
        // integers, so swapping two of them or reordering the struct would still compile but mix
        // up the fields.
        model.offerBonusList.push_back(OfferBonusDomainModel{line.marketId, line.marketBonusId, line.cote, line.match,
                                                             line.pronostic, line.sortOrder, line.indexList,
                                                             line.outcomePos, line.eventId});
    }
    return model;
}

}  // namespace quorva
