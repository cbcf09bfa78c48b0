#pragma once

#include "app/Feature/SportsOffer/Presentation/SportsListRow.h"

#include <cstdint>
#include <vector>

namespace quorva {

// The rows the sports list shows, derived from every row and the two sets of sport ids kept
// by the screen; and a favourite switch written into every row without a rebuild.
class SportsVisibleDataHelper {
public:
    // Sets each header's expand state and each show-more row's state on the way. An expanded
    // section not showing all its competitions shows its first five rows and its show-more row.
    static std::vector<SportsShownSection> visibleSections(const std::vector<SportsFullSection>& sections,
                                                           const std::vector<std::int64_t>& expandedSportSectionsIds,
                                                           const std::vector<std::int64_t>& showMoreCompetitionsIds);
    static SportsShownSection visibleSection(const SportsFullSection& section,
                                             const std::vector<std::int64_t>& expandedSportSectionsIds,
                                             const std::vector<std::int64_t>& showMoreCompetitionsIds);
    // Only in the sections of `sportId`: the favourite section follows at the next load.
    static std::vector<SportsFullSection> updatingFavorite(std::vector<SportsFullSection> sections,
                                                           std::int64_t sportId, const CompetitionId& compIds,
                                                           bool isFavorite);
    static std::vector<SportsListRow> updatingFavorite(std::vector<SportsListRow> rows, const CompetitionId& compIds,
                                                       bool isFavorite);
};

}  // namespace quorva
