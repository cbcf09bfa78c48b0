#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorva {

// The days chosen in the results calendar: a first tap chooses one day (the anchor), a second
// tap on another day the whole span between them, and a tap while a span is shown starts
// again (outside the span: that day alone; inside: nothing). Days outside the results' range
// cannot be chosen.
class TombraSportsCalendarSelection {
public:
    using Day = std::chrono::sys_days;

    // The first and last day with results; none without results, or when an end is past
    // what a date holds (the filter is then off). `earliest` and `latest` are grid end times
    // in seconds since 1970, (0, 0) for none; `utcOffset` turns them into the device's days.
    static std::optional<std::pair<Day, Day>> availableRange(double earliest, double latest,
                                                             std::chrono::seconds utcOffset);

    explicit TombraSportsCalendarSelection(std::pair<Day, Day> available) : m_available(available) {}

    bool isAvailable(Day day) const { return day >= m_available.first && day <= m_available.second; }
    // A tap by the player; a day out of range is ignored.
    void tap(Day day);
    // A span chosen by the caller before the pop-in opens; its first day is the anchor.
    void preselect(Day first, Day last);
    void clear();

    const std::vector<Day>& selected() const { return m_selected; }
    const std::optional<Day>& anchor() const { return m_anchor; }
    bool isSelected(Day day) const;
    // "Le 05/03/2026", "Du 05/03/2026 au 12/03/2026"; empty with nothing chosen.
    std::string text() const;
    // First and last chosen day; none with nothing chosen.
    std::optional<std::pair<Day, Day>> interval() const;
    const std::pair<Day, Day>& available() const { return m_available; }

    static std::string dayText(Day day);

private:
    void selectSpan(Day from, Day to);

    std::pair<Day, Day> m_available;
    std::vector<Day> m_selected;
    std::optional<Day> m_anchor;
};

}  // namespace quorva
