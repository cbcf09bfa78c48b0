#pragma once

#include "app/Feature/SportsOffer/Presentation/SportsListRow.h"

#include <cstdint>
#include <vector>

namespace quorva {

// What the sports presenter tells its screen.
class SportsViewProtocol {
public:
    virtual ~SportsViewProtocol() = default;
    // Every row of every section, and the sports whose sections open.
    virtual void display(const std::vector<SportsFullSection>& sections,
                         const std::vector<std::int64_t>& expandedSportSectionsIds) = 0;
    // The favourite-events counter of the screen's bar.
    virtual void showFavoriteEventsCount(std::int64_t count) = 0;
};

}  // namespace quorva
