#pragma once

#include "app/Feature/FavoriteEvents/Domain/FavoriteEventDomainModel.h"

namespace quorva {

// What every favourite switch of an event row calls.
class FavoriteEventsTogglerUseCaseProtocol {
public:
    virtual ~FavoriteEventsTogglerUseCaseProtocol() = default;
    // Stores the event (its sport and end time) when `isFavorite`, removes it otherwise.
    virtual void toggleFavoriteEvent(const FavoriteEventDomainModel& event, bool isFavorite) = 0;
    // Every stored favourite, in one write.
    virtual void removeAllFavoriteEvents() = 0;
};

}  // namespace quorva
