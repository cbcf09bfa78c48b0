#pragma once

#include "app/Utils/Navigation/Destinations/CompetUIModel.h"

#include <cstdint>
#include <string>

namespace quorva {

// Told of the two gestures of a competition row: a tap on a competition, a favourite switch.
class CompetitionTableViewCellDelegate {
public:
    virtual ~CompetitionTableViewCellDelegate() = default;
    virtual void didSelectCompetition(const CompetUIModel& compet) = 0;
    // `sportId` is the row's (0 in the favourite section), `sport` the competition's own sport.
    virtual void didChangeFavoriteCompetition(bool isFavorite, std::int64_t sportId, const std::string& sport,
                                              const CompetitionId& compIds, const std::string& comp) = 0;
};

}  // namespace quorva
