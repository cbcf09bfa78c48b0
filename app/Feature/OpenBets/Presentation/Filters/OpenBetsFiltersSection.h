#pragma once

#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersAllCompetitionsUIModel.h"
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersCompetitionUIModel.h"
#include "app/Feature/SportsOffer/Presentation/SportSectionHeaderUIModel.h"

#include <vector>

namespace quorva {

// One sport of the competitions filter screen: its header row, then (while expanded) its
// all-competitions row and its competitions.
struct OpenBetsFiltersSection {
    SportSectionHeaderUIModel header;
    OpenBetsFiltersAllCompetitionsUIModel allCompetitions;
    std::vector<OpenBetsFiltersCompetitionUIModel> competitions;

    bool operator==(const OpenBetsFiltersSection&) const = default;
};

}  // namespace quorva
