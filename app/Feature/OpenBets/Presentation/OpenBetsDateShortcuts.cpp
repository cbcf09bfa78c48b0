/*
 * Makes the list of day chips from today to the last day, at most maximumDays of them, and decides
 * which are enabled and which is selected. map picks the selected date first, then walks the days
 * and has makeDateShortcut label each one and look for its section. selecting moves the selection
 * in a finished list without building it again.
 */
#include "app/Feature/OpenBets/Presentation/OpenBetsDateShortcuts.h"

#include "app/Utils/Helpers/IsoDateFormatter.h"
#include "app/Utils/Logging/DLog.h"

#include "designsystem/core/TextCase.h"

#include <algorithm>

namespace quorva {

namespace {

// Turns "déc." into "DÉC": the dots go, and the French locale handles accented letters.
std::string label(std::string part) {
    part.erase(std::remove(part.begin(), part.end(), '.'), part.end());
    return ZNTDesignSystem::uppercased(part, ZNTDesignSystem::DateFormatter::kFrenchLocale);
}

// Compares for equality, so a section's date has to be the very value that OfferListDays gives for
// that day.
bool hasSection(platform::Date day, const std::vector<DateSectionHeaderUIModel>& sections) {
    return std::any_of(sections.begin(), sections.end(), [&](const auto& header) { return header.date == day; });
}

}  // namespace

OpenBetsDateShortcuts::OpenBetsDateShortcuts(std::shared_ptr<const OfferListDays> days, const std::string& timeZoneId)
    : m_days(std::move(days)), m_labels(ZNTDesignSystem::DateFormatter::shortWeekdayDayMonth(timeZoneId)) {}

DateShortcutUIModel OpenBetsDateShortcuts::makeDateShortcut(platform::Date day, bool isSelected,
                                                            const std::vector<DateSectionHeaderUIModel>& sections) const {
    // Splits the text at its spaces: "lun. 14 déc." gives "lun.", "14" and "déc.". A missing part
    // becomes an empty label.
    std::vector<std::string> parts;
    const std::string text = m_labels.string(day);
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto space = text.find(' ', start);
        parts.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    const auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    return {isSelected, hasSection(day, sections), day, label(part(0)), part(1), label(part(2))};
}

std::vector<DateShortcutUIModel> OpenBetsDateShortcuts::map(platform::Date now, std::optional<platform::Date> lastDate,
                                                            const std::vector<DateSectionHeaderUIModel>& sections,
                                                            const std::optional<DateShortcutUIModel>& previous) const {
    // The previous choice survives only while its day still has a section; otherwise the first
    // section's day takes over. Without sections nothing is selected.
    std::optional<platform::Date> selected;
    if (previous && hasSection(previous->date, sections)) {
        selected = previous->date;
    } else if (!sections.empty()) {
        selected = sections.front().date;
    }
    const auto today = m_days->day(now);
    if (!lastDate) return {};
    const auto lastDay = m_days->day(*lastDate);
    // Days are compared, not times, so a last date earlier today still gives one chip.
    if (lastDay < today) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::openBetsUIDatesShortcutMapping,
                           "Failed to map shortcut dates - date: " + IsoDateFormatter::string(now) +
                               ", todayDate: " + IsoDateFormatter::string(today) + ", lastDate: " +
                               IsoDateFormatter::string(*lastDate));
        return {};
    }
    std::vector<DateShortcutUIModel> dates;
    // Goes through nextDay because a day on which the clocks change does not last 24 hours. Days
    // without a section count towards the maximum too.
    for (auto day = today; day <= lastDay && dates.size() < maximumDays; day = m_days->nextDay(day)) {
        dates.push_back(makeDateShortcut(day, selected && *selected == day, sections));
    }
    return dates;
}

std::vector<DateShortcutUIModel> OpenBetsDateShortcuts::selecting(platform::Date date,
                                                                  std::vector<DateShortcutUIModel> dates) {
    // If no chip has this date, the result has no selection at all.
    for (auto& chip : dates) chip.isSelected = chip.date == date;
    return dates;
}

}  // namespace quorva
