#pragma once

#include <string>

namespace quorva {

// A competition made a favourite or no longer one, as an analytics screen.
class FavoriteCompetitionsTrackingRepositoryProtocol {
public:
    virtual ~FavoriteCompetitionsTrackingRepositoryProtocol() = default;
    virtual void trackAddFavoriteCompetition(const std::string& sport, const std::string& competition) = 0;
    virtual void trackRemoveFavoriteCompetition(const std::string& sport, const std::string& competition) = 0;
};

}  // namespace quorva
