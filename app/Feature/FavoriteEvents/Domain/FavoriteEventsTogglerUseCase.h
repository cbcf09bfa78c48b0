/*
 * Maps a favourite switch to a repository call: on adds the event, off removes it by id.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCaseProtocol.h"

#include <memory>

namespace quorva {

class FavoriteEventsTogglerUseCase final : public FavoriteEventsTogglerUseCaseProtocol {
public:
    explicit FavoriteEventsTogglerUseCase(std::shared_ptr<FavoriteEventsRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    void toggleFavoriteEvent(const FavoriteEventDomainModel& event, bool isFavorite) override {
        // The fields go in by position: event id, sport id, end time. Switching on an event that
        // is already stored refreshes its sport and end time, while switching off needs only the
        // id.
        if (isFavorite) m_repository->addFavoriteEvent({event.eventId, event.sportId, event.eventValidityDate});
        else m_repository->removeFavoriteEvent(event.eventId);
    }
    void removeAllFavoriteEvents() override { m_repository->removeAllFavoriteEvents(); }

private:
    std::shared_ptr<FavoriteEventsRepositoryProtocol> m_repository;
};

}  // namespace quorva
