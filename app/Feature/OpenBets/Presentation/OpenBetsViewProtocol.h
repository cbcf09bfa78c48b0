#pragma once

#include "app/Feature/Arjel/Domain/ArjelState.h"
#include "app/Feature/OpenBets/Domain/SportCompetitionFilter.h"
#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutUIModel.h"
#include "app/Utils/SportFilter/SportFilterUIModel.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorva {

// What the open-bets presenter tells its tab screen; the rows go to the screen's offer list.
class OpenBetsViewProtocol {
public:
    virtual ~OpenBetsViewProtocol() = default;
    virtual void updateSportFilters(const std::vector<SportFilterUIModel>& sports) = 0;
    virtual void updateCompetitionsCounter(std::int64_t count) = 0;
    // The day chips replace the bar's; `scrollToSelected` brings the selected one into view.
    virtual void updateDatesShortcut(const std::vector<DateShortcutUIModel>& dates, bool scrollToSelected) = 0;
    // The filter of the last load, kept by the screen for the next.
    virtual void setSportsCompetitionsFilters(const SportsCompetitionsFilters& filters) = 0;
    // Its first row at the top, the header shown in full.
    virtual void scrollToSection(std::size_t section) = 0;
    virtual void updateArjelFooter(ArjelState state) = 0;
    virtual void setFavoriteEventsCount(std::int64_t count) = 0;
};

}  // namespace quorva
