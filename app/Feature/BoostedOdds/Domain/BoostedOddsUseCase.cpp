/*
 * Builds the screen's list from the offer, the cart and the sport filter. The cart's ids are
 * gathered into a set first, then one pass over the offer skips the unwanted sports and maps the
 * rest, which keeps the offer's order.
 */
#include "app/Feature/BoostedOdds/Domain/BoostedOddsUseCase.h"

#include "app/Feature/BoostedOdds/Domain/BoostedOddsDomainMapping.h"

#include <unordered_set>

namespace quorva {

BoostedOddsUseCase::BoostedOddsUseCase(std::shared_ptr<BoostedOddsRepositoryProtocol> repository,
                                       std::shared_ptr<BoostedOddsCartRepositoryProtocol> cartRepository)
    : m_repository(std::move(repository)), m_cartRepository(std::move(cartRepository)) {}

std::vector<BoostedOddsOfferDomainModel> BoostedOddsUseCase::getBoostedOdds(
    const std::optional<std::set<std::int64_t>>& sportIds) {
    // A cart that cannot be read counts as an empty one.
    std::unordered_set<std::int64_t> selectedIds;
    if (const auto cart = m_cartRepository->getCart()) {
        for (const auto& bet : cart->betList) selectedIds.insert(bet.combiBonus.marketBonusId);
    }
    // No set and an empty set both mean no filter; without the second check an empty set would
    // drop every offer. With {3}, only offers whose sportRef is 3 stay.
    const bool filtered = sportIds && !sportIds->empty();
    std::vector<BoostedOddsOfferDomainModel> models;
    for (const auto& offer : m_repository->getBoostedOdds()) {
        if (filtered && !sportIds->count(offer.sportRef)) continue;
        models.push_back(BoostedOddsDomainMapping::map(offer, selectedIds));
    }
    return models;
}

std::vector<EventSportDataModel> BoostedOddsUseCase::getBoostedOddsSports() { return m_repository->getBoostedOddsSports(); }

}  // namespace quorva
