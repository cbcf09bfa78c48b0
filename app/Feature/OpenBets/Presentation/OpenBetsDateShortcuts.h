#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/OfferListDays.h"
#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutUIModel.h"
#include "app/Utils/Lists/DateSectionHeaderUIModel.h"

#include "designsystem/core/DateFormatter.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The day chips of the open bets: one per day from today to the offer's last day, in French
// capitals without dots ("LUN", "05", "JANV"), enabled when the list has the day.
class OpenBetsDateShortcuts {
public:
    // An offer reaching further than this is cut there (a broken date must not make a year of chips).
    static constexpr std::size_t maximumDays = 366;

    OpenBetsDateShortcuts(std::shared_ptr<const OfferListDays> days, const std::string& timeZoneId);

    // `today`: the server-corrected now. Empty without last date; empty with an error log when
    // the last date is before today. The selected day: `previous` when the list still has it,
    // else the list's first day.
    std::vector<DateShortcutUIModel> map(platform::Date now, std::optional<platform::Date> lastDate,
                                         const std::vector<DateSectionHeaderUIModel>& sections,
                                         const std::optional<DateShortcutUIModel>& previous) const;
    DateShortcutUIModel makeDateShortcut(platform::Date day, bool isSelected,
                                         const std::vector<DateSectionHeaderUIModel>& sections) const;
    // The chips with only the day of `date` selected.
    static std::vector<DateShortcutUIModel> selecting(platform::Date date, std::vector<DateShortcutUIModel> dates);

private:
    std::shared_ptr<const OfferListDays> m_days;
    const ZNTDesignSystem::DateFormatter& m_labels;
};

}  // namespace quorva
