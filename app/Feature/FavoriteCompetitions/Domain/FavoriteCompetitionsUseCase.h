#pragma once

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepositoryProtocol.h"
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Adding never looks for an existing record and removing deletes every match, so a repeated
// addition is cleaned up by the next removal.
class FavoriteCompetitionsUseCase final : public FavoriteCompetitionsUseCaseProtocol {
public:
    explicit FavoriteCompetitionsUseCase(std::shared_ptr<FavoriteCompetitionsRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    void toggleFavoriteCompetition(bool isFavorite, std::int64_t compId, bool isTopFoot) override;

private:
    std::shared_ptr<FavoriteCompetitionsRepositoryProtocol> m_repository;
};

}  // namespace quorva
