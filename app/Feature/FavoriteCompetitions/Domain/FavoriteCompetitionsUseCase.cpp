/*
 * Turns a switch's new state into one repository call: on adds a record, off removes the matches.
 */
#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsUseCase.h"

#include <chrono>

namespace quorva {

void FavoriteCompetitionsUseCase::toggleFavoriteCompetition(bool isFavorite, std::int64_t compId, bool isTopFoot) {
    const auto type = isTopFoot ? FavoriteCompetitionType::topFoot : FavoriteCompetitionType::actual;
    // Top football carries no id, so the row's compId cannot narrow the removal.
    const auto id = isTopFoot ? std::nullopt : std::optional<std::int64_t>(compId);
    if (isFavorite) m_repository->addFavoriteCompetition({type, id, std::chrono::system_clock::now()});
    else m_repository->removeFavoriteCompetitions(type, id);
}

}  // namespace quorva
