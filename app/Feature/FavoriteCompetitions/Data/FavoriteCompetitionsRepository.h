/*
 * The layer between the use case and the data source: callers see only data models, while stored
 * records and transactions stay behind it. It caches nothing, so each read reflects the store at
 * that moment.
 */
#pragma once

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSourceProtocol.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRepositoryProtocol.h"

#include <memory>

namespace quorva {

class FavoriteCompetitionsRepository final : public FavoriteCompetitionsRepositoryProtocol {
public:
    explicit FavoriteCompetitionsRepository(std::shared_ptr<FavoriteCompetitionsRealmDataSourceProtocol> realmDataSource)
        : m_realmDataSource(std::move(realmDataSource)) {}

    std::vector<FavoriteCompetitionDataModel> getFavoriteCompetitions() override;
    bool isFavoriteCompetition(std::int64_t compId) override;
    bool hasFavoriteCompetition(FavoriteCompetitionType type) override;
    void addFavoriteCompetition(const FavoriteCompetitionDataModel& competition) override;
    void removeFavoriteCompetitions(FavoriteCompetitionType type, std::optional<std::int64_t> compId) override;

private:
    // Used without a null check by every method, so the constructor must be given a real data
    // source.
    std::shared_ptr<FavoriteCompetitionsRealmDataSourceProtocol> m_realmDataSource;
};

}  // namespace quorva
