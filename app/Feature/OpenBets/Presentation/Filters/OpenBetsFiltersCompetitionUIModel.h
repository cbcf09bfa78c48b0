#pragma once

#include "app/Feature/OpenBets/Domain/CompetitionFilter.h"

#include <cstdint>
#include <string>

namespace quorva {

// One competition row of the competitions filter screen. Among the favourites the row shows
// the competition's sport pictogram in place of its flag.
struct OpenBetsFiltersCompetitionUIModel {
    // The competition's own sport.
    std::int64_t sportId = 0;
    CompetitionId competitionId = ActualCompetitionId{};
    std::string competitionName;
    std::string competitionFlag;
    bool isSelected = false;
    bool displaySportIcon = false;

    bool operator==(const OpenBetsFiltersCompetitionUIModel&) const = default;
    // The same competition in two sections has one identity.
    std::string differenceIdentifier() const {
        return "OpenBetsFiltersCompetitionUIModel_" + competitionIdText(competitionId);
    }
};

}  // namespace quorva
