#pragma once

#include "app/Feature/FavoriteCompetitions/Domain/FavoriteCompetitionsTrackingRepositoryProtocol.h"

namespace quorva {

// What the sports list reports of its favourite switches.
class FavoriteCompetitionsTrackingUseCaseProtocol : public FavoriteCompetitionsTrackingRepositoryProtocol {};

}  // namespace quorva
