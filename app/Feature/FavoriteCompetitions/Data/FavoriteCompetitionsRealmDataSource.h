/*
 * The object-store version of the data source. It keeps no state: reads open the store per call,
 * while saving and removing work inside a transaction that the caller, here
 * FavoriteCompetitionsRepository, has opened.
 */
#pragma once

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSourceProtocol.h"

namespace quorva {

class FavoriteCompetitionsRealmDataSource final : public FavoriteCompetitionsRealmDataSourceProtocol {
public:
    std::vector<FavoriteCompetitionDataModel> getFavoriteCompetitions() override;
    bool isFavoriteCompetition(std::int64_t compId) override;
    void saveFavoriteCompetition(const FavoriteCompetitionRealmModel& competition,
                                 platform::WriteTransaction& realm) override;
    void removeFavoriteCompetitions(FavoriteCompetitionType type, std::optional<std::int64_t> compId,
                                    platform::WriteTransaction& realm) override;
};

}  // namespace quorva
