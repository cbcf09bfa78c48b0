#pragma once

#include <cstdint>

namespace quorva {

// What the sports screen's competition switches call.
class FavoriteCompetitionsUseCaseProtocol {
public:
    virtual ~FavoriteCompetitionsUseCaseProtocol() = default;
    // `isTopFoot` rows stand for the grouped top-football entry and ignore `compId`.
    virtual void toggleFavoriteCompetition(bool isFavorite, std::int64_t compId, bool isTopFoot) = 0;
};

}  // namespace quorva
