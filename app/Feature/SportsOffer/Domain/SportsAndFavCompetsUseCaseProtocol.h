#pragma once

#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"
#include "app/Feature/SportsOffer/Data/SportDataModel.h"

#include <vector>

namespace quorva {

// The content of the sports tab: the favourite competitions (when any is stored), then each
// sport of the offer with its competitions in display order.
class SportsAndFavCompetsUseCaseProtocol {
public:
    virtual ~SportsAndFavCompetsUseCaseProtocol() = default;
    // Never fails: a database error gives an empty list.
    virtual std::vector<SportCompetDomainModel> getSportsAndFavCompets() = 0;
    virtual std::vector<SportCompetDomainModel> makeSportsAndFavCompets(const std::vector<SportDataModel>& sports) = 0;
};

}  // namespace quorva
