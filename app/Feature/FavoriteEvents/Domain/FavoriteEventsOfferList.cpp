/*
 * Builds an offer list from two callbacks on the favourites use case, one for the events and one
 * for the favourite ids.
 */
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsOfferList.h"

namespace quorva {

std::shared_ptr<const OfferListUseCase> makeFavoriteEventsOfferList(
    std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase, std::shared_ptr<CartRepositoryProtocol> cartRepository) {
    return std::make_shared<OfferListUseCase>(
        [useCase = favoriteEventsUseCase]() -> platform::Result<std::vector<EventDataModel>, DBError> {
            // Always a success: a failed offer read has already become an empty list. The call may
            // also clear the chosen market type.
            return platform::ok(useCase->getFavoriteOfferEvents());
        },
        std::move(cartRepository), [useCase = favoriteEventsUseCase] { return useCase->favoriteEventIds(); });
}

}  // namespace quorva
