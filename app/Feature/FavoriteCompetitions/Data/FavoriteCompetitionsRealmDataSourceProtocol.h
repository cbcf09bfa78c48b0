#pragma once

#include "app/Data/Source/Store/FavoriteCompetitionRealmModel.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionDataModel.h"
#include "platform/objectstore/WriteTransaction.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// The favourite competitions in the object store. Reads answer as if nothing were stored when
// the store cannot be opened; operations taking a WriteTransaction are steps of the caller's
// RealmDB::write.
class FavoriteCompetitionsRealmDataSourceProtocol {
public:
    virtual ~FavoriteCompetitionsRealmDataSourceProtocol() = default;

    // In store order, records of an unknown type left out.
    virtual std::vector<FavoriteCompetitionDataModel> getFavoriteCompetitions() = 0;
    // Any record with that competition id, whatever its type.
    virtual bool isFavoriteCompetition(std::int64_t compId) = 0;
    virtual void saveFavoriteCompetition(const FavoriteCompetitionRealmModel& competition,
                                         platform::WriteTransaction& realm) = 0;
    // Every record of the type, or of the type and id when an id is given.
    virtual void removeFavoriteCompetitions(FavoriteCompetitionType type, std::optional<std::int64_t> compId,
                                            platform::WriteTransaction& realm) = 0;
};

}  // namespace quorva
