/*
 * Keeps the chosen days in a sorted vector without duplicates, next to the anchor that a second
 * tap extends from. Taps and preselections both add their days through selectSpan. The chosen days
 * are always one unbroken run, which is why text() and interval() need only the first and the
 * last.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarSelection.h"

#include "platform/core/DateRange.h"

#include <algorithm>
#include <cstdio>

namespace quorva {

std::optional<std::pair<TombraSportsCalendarSelection::Day, TombraSportsCalendarSelection::Day>>
TombraSportsCalendarSelection::availableRange(double earliest, double latest, std::chrono::seconds utcOffset) {
    // No results database, or no resulted grid: no range at all, never 1970. Ends come from
    // the results file: one no date holds gives no range either.
    const auto first = platform::DateRange::fromSeconds(earliest);
    const auto last = platform::DateRange::fromSeconds(latest);
    // Equal ends pass and give a one-day range. The negated comparisons also turn down NaN.
    if (!first || !last || !(earliest > 0) || !(latest >= earliest)) return std::nullopt;
    const auto day = [utcOffset](platform::Date date) {
        // The offset is added before rounding down to a day: an end at 23:30 UTC on 5 March with
        // an offset of 3600 s becomes 00:30 on 6 March, and so counts as 6 March.
        return std::chrono::floor<std::chrono::days>(std::chrono::floor<std::chrono::seconds>(date) + utcOffset);
    };
    return std::pair{day(*first), day(*last)};
}

bool TombraSportsCalendarSelection::isSelected(Day day) const {
    return std::binary_search(m_selected.begin(), m_selected.end(), day);
}

void TombraSportsCalendarSelection::selectSpan(Day from, Day to) {
    if (to < from) std::swap(from, to);
    for (Day day = from; day <= to; day += std::chrono::days(1)) {
        // Inserting at the upper bound keeps the order that isSelected's binary search relies on;
        // days already chosen, such as the anchor, are skipped.
        if (!isSelected(day)) m_selected.insert(std::upper_bound(m_selected.begin(), m_selected.end(), day), day);
    }
}

void TombraSportsCalendarSelection::tap(Day day) {
    if (!isAvailable(day)) return;
    // Read before the erase below changes the size: a two-day span would otherwise be down to one
    // day and its other day would stay chosen.
    const bool spanShown = m_anchor && m_selected.size() >= 2;
    if (isSelected(day)) {
        // Inside a shown span: everything goes. A lone day: it goes, with its anchor.
        m_selected.erase(std::find(m_selected.begin(), m_selected.end(), day));
        if (spanShown) m_selected.clear();
        m_anchor.reset();
        return;
    }
    if (spanShown) {
        // Outside a shown span: that day alone starts a new choice.
        m_selected.clear();
        m_anchor.reset();
    }
    if (!m_anchor) {
        m_anchor = day;
        selectSpan(day, day);
        return;
    }
    // The second tap may come before the anchor: anchor 12 and tap 9 give 9 to 12. The anchor
    // stays set, which marks the span as shown for the next tap.
    selectSpan(*m_anchor, day);
}

void TombraSportsCalendarSelection::preselect(Day first, Day last) {
    clear();
    // With 5 to 20 available, a wish for 1 to 8 becomes 5 to 8, while 1 to 3 becomes 5 to 3 and
    // leaves nothing chosen.
    first = std::max(first, m_available.first);
    last = std::min(last, m_available.second);
    if (last < first) return;
    m_anchor = first;
    selectSpan(first, last);
}

void TombraSportsCalendarSelection::clear() {
    m_selected.clear();
    m_anchor.reset();
}

std::string TombraSportsCalendarSelection::dayText(Day day) {
    const std::chrono::year_month_day date(day);
    char text[16];
    // A four-digit year takes 10 characters and the end mark; snprintf would cut a longer text
    // rather than run past the buffer.
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                  static_cast<int>(date.year()));
    return text;
}

std::string TombraSportsCalendarSelection::text() const {
    if (m_selected.empty()) return {};
    if (m_selected.size() == 1) return "Le " + dayText(m_selected.front());
    return "Du " + dayText(m_selected.front()) + " au " + dayText(m_selected.back());
}

std::optional<std::pair<TombraSportsCalendarSelection::Day, TombraSportsCalendarSelection::Day>>
TombraSportsCalendarSelection::interval() const {
    if (m_selected.empty()) return std::nullopt;
    return std::pair{m_selected.front(), m_selected.back()};
}

}  // namespace quorva
