/*
 * Passes reads straight to the data source and runs each change in a RealmDB::write of its own,
 * handing the open transaction to the data source.
 */
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepository.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsDataMapping.h"

#include <algorithm>

namespace quorva {

std::vector<FavoriteCompetitionDataModel> FavoriteCompetitionsRepository::getFavoriteCompetitions() {
    return m_realmDataSource->getFavoriteCompetitions();
}

bool FavoriteCompetitionsRepository::isFavoriteCompetition(std::int64_t compId) {
    return m_realmDataSource->isFavoriteCompetition(compId);
}

bool FavoriteCompetitionsRepository::hasFavoriteCompetition(FavoriteCompetitionType type) {
    // Searches the mapped list in memory, so records of an unknown type, already left out by the
    // data source, cannot count.
    const auto competitions = m_realmDataSource->getFavoriteCompetitions();
    return std::any_of(competitions.begin(), competitions.end(), [type](const auto& c) { return c.type == type; });
}

void FavoriteCompetitionsRepository::addFavoriteCompetition(const FavoriteCompetitionDataModel& competition) {
    // Mapped before the transaction opens, which keeps the write short. The lambda captures by
    // reference, so it must run before RealmDB::write returns.
    const auto stored = FavoriteCompetitionsDataMapping::mapTo(competition);
    RealmDB::write([&](platform::WriteTransaction& realm) { m_realmDataSource->saveFavoriteCompetition(stored, realm); });
}

void FavoriteCompetitionsRepository::removeFavoriteCompetitions(FavoriteCompetitionType type,
                                                                std::optional<std::int64_t> compId) {
    RealmDB::write(
        [&](platform::WriteTransaction& realm) { m_realmDataSource->removeFavoriteCompetitions(type, compId, realm); });
}

}  // namespace quorva
