#pragma once

#include "app/Feature/BoostedOdds/Domain/BoostedOddsUseCaseProtocol.h"

#include <algorithm>
#include <set>

namespace quorva::test {

// An offer in memory: a combination is listed for a sport when it or one of its lines is of
// that sport, and is selected while its id is in `selected`.
class FakeBoostedOddsUseCase final : public BoostedOddsUseCaseProtocol {
public:
    std::vector<BoostedOddsOfferDomainModel> getBoostedOdds(const std::optional<std::set<std::int64_t>>& sportIds) override {
        std::vector<BoostedOddsOfferDomainModel> listed;
        for (auto offer : offers) {
            const bool matches = !sportIds || sportIds->empty() || sportIds->contains(offer.sportRef) ||
                                 std::any_of(offer.offers.begin(), offer.offers.end(),
                                             [&](const auto& line) { return sportIds->contains(line.sportId); });
            if (!matches) continue;
            offer.isSelected = selected.contains(offer.marketBonusId);
            listed.push_back(std::move(offer));
        }
        return listed;
    }
    std::vector<EventSportDataModel> getBoostedOddsSports() override { return sports; }

    std::vector<BoostedOddsOfferDomainModel> offers;
    std::vector<EventSportDataModel> sports;
    std::set<std::int64_t> selected;
};

}  // namespace quorva::test
