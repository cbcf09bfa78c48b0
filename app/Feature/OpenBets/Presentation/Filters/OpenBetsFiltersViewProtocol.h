#pragma once

#include "app/Feature/OpenBets/Domain/SportCompetitionFilter.h"
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersSection.h"

#include <cstdint>
#include <vector>

namespace quorva {

class OpenBetsFiltersViewProtocol {
public:
    virtual ~OpenBetsFiltersViewProtocol() = default;
    // The sections of `filters`, which the screen keeps as its working copy.
    virtual void display(const std::vector<OpenBetsFiltersSection>& sections,
                         const std::vector<std::int64_t>& expandedSportSectionsIds,
                         const SportsCompetitionsFilters& filters) = 0;
};

}  // namespace quorva
