#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Domain/OfferListUseCase.h"

#include <memory>

namespace quorva {

// The favourites still on offer as an offer list reads them: each row with the cart's
// selections, every one a favourite.
std::shared_ptr<const OfferListUseCase> makeFavoriteEventsOfferList(
    std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase, std::shared_ptr<CartRepositoryProtocol> cartRepository);

}  // namespace quorva
