/*
 * Checks how a calendar turns taps into a single day or a span, and how two timestamps become the
 * range of days it offers. Taps run one after another on one selection, which keeps its state
 * between them, and the scenarios then read back the displayed text, the anchor day and the
 * interval. The range function is static and is tested apart from any selection, with ends that
 * are missing, inverted or too large for the clock.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarSelection.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorva::test {
namespace {

using Day = TombraSportsCalendarSelection::Day;
using namespace std::chrono;

Day march(unsigned day) { return sys_days(year(2026) / March / day); }

TEST(TombraSportsCalendarSelection, Taps_ChooseADayThenASpanAndStartAgainFromAShownSpan) {
    struct Case {
        const char* name;
        std::vector<unsigned> taps;
        std::string text;
        // The anchor is the day that opened the choice, not the earlier end of the span: taps on
        // 12 then 5 read as 5 to 12 while the anchor stays 12.
        std::optional<unsigned> anchor;
    };
    const Case cases[] = {
        {"one day", {12}, "Le 12/03/2026", 12},
        {"a span backwards", {12, 5}, "Du 05/03/2026 au 12/03/2026", 12},
        {"a tap outside a span", {12, 5, 20}, "Le 20/03/2026", 20},
        {"a tap inside a span", {12, 5, 8}, "", std::nullopt},
        {"the lone day again", {12, 12}, "", std::nullopt},
        {"after a cleared span", {12, 5, 8, 3, 4}, "Du 03/03/2026 au 04/03/2026", 3},
        {"a day out of range", {1}, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The range runs from 2 to 28 March, so the tap on the 1st in the last case leaves nothing
        // chosen.
        TombraSportsCalendarSelection selection({march(2), march(28)});
        for (const auto day : c.taps) selection.tap(march(day));
        EXPECT_EQ(selection.text(), c.text);
        EXPECT_EQ(selection.anchor(), c.anchor ? std::optional(march(*c.anchor)) : std::nullopt);
    }
}

TEST(TombraSportsCalendarSelection, Interval_IsTheFirstAndLastChosenDay) {
    TombraSportsCalendarSelection selection({march(2), march(28)});
    EXPECT_FALSE(selection.interval());
    selection.tap(march(7));
    EXPECT_EQ(selection.interval(), std::pair(march(7), march(7)));
    selection.tap(march(9));
    EXPECT_EQ(selection.interval(), std::pair(march(7), march(9)));
    // Both ends count: 7 to 9 March is three days.
    EXPECT_EQ(selection.selected().size(), 3u);
    // A span preselected by the results page is shown from its first day, within the range.
    selection.preselect(march(1), march(4));
    EXPECT_EQ(selection.text(), "Du 02/03/2026 au 04/03/2026");
    EXPECT_EQ(selection.anchor(), march(2));
    selection.clear();
    EXPECT_TRUE(selection.text().empty());
}

TEST(TombraSportsCalendarSelection, AvailableRange_NoneWithoutResultsOrWithEndsNoDateHolds) {
    // The 5th at 22:00 UTC, with the last end six days later on the 11th at 22:00. One more hour
    // gives 23:00 on the same days; two hours reach midnight, so the days become the 6th and the
    // 12th.
    const double first = static_cast<double>(sys_seconds(march(5)).time_since_epoch().count()) + 22 * 3600.0;
    const double last = first + 6 * 86400.0;
    struct Case {
        const char* name;
        double earliest;
        double latest;
        seconds offset;
        std::optional<std::pair<Day, Day>> expected;
    };
    // Both ends at zero give no range, rather than the single day 1 January 1970.
    const Case cases[] = {
        {"no database", 0, 0, seconds(0), std::nullopt},
        {"inverted", last, first, seconds(0), std::nullopt},
        {"UTC", first, last, seconds(0), std::pair(march(5), march(11))},
        {"an hour ahead keeps late evenings on their day", first, last, hours(1), std::pair(march(5), march(11))},
        {"two hours ahead", first, last, hours(2), std::pair(march(6), march(12))},
        // Ends no date holds give no range rather than a day far outside the calendar.
        {"a last end far past the clock", first, 1e300, seconds(0), std::nullopt},
        {"a last end past any integer", first, 1e19, seconds(0), std::nullopt},
        {"a last end just past the clock", first, 9.3e18, seconds(0), std::nullopt},
        {"a last end past the clock's last day", first, 9.3e9, seconds(0), std::nullopt},
        {"an infinite last end", first, std::numeric_limits<double>::infinity(), seconds(0), std::nullopt},
        {"no last end", first, std::numeric_limits<double>::quiet_NaN(), seconds(0), std::nullopt},
        {"the clock's last days", 9.2e9, 9.22e9, hours(14),
         std::pair(floor<days>(sys_seconds(seconds(9'200'000'000)) + hours(14)),
                   floor<days>(sys_seconds(seconds(9'220'000'000)) + hours(14)))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TombraSportsCalendarSelection::availableRange(c.earliest, c.latest, c.offset), c.expected);
    }
}

}  // namespace
}  // namespace quorva::test
