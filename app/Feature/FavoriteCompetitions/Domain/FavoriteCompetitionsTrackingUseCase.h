/*
 * Takes the reports of favourite switches and hands them to the tracking repository. Both
 * overrides are declared in the repository protocol, which the use case protocol extends, so a
 * pure virtual method added there must be forwarded here too.
 */
#pragma once

#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Forwards both reports unchanged.
class FavoriteCompetitionsTrackingUseCase final : public FavoriteCompetitionsTrackingUseCaseProtocol {
public:
    explicit FavoriteCompetitionsTrackingUseCase(std::shared_ptr<FavoriteCompetitionsTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    void trackAddFavoriteCompetition(const std::string& sport, const std::string& competition) override {
        m_trackingRepository->trackAddFavoriteCompetition(sport, competition);
    }
    void trackRemoveFavoriteCompetition(const std::string& sport, const std::string& competition) override {
        m_trackingRepository->trackRemoveFavoriteCompetition(sport, competition);
    }

private:
    // Must not be null: both methods call it unchecked.
    std::shared_ptr<FavoriteCompetitionsTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
