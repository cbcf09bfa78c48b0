#pragma once

#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionDataModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// The favourite competitions; each write is one transaction. Without store, reads answer as
// if nothing were stored.
class FavoriteCompetitionsRepositoryProtocol {
public:
    virtual ~FavoriteCompetitionsRepositoryProtocol() = default;

    // In store order; the sports list orders them by creation date.
    virtual std::vector<FavoriteCompetitionDataModel> getFavoriteCompetitions() = 0;
    virtual bool isFavoriteCompetition(std::int64_t compId) = 0;
    virtual bool hasFavoriteCompetition(FavoriteCompetitionType type) = 0;
    // Adds a new record of the model's type and id, created now; an existing one is not looked for.
    virtual void addFavoriteCompetition(const FavoriteCompetitionDataModel& competition) = 0;
    // Deletes every record of the type (and id, when given).
    virtual void removeFavoriteCompetitions(FavoriteCompetitionType type, std::optional<std::int64_t> compId) = 0;
};

}  // namespace quorva
