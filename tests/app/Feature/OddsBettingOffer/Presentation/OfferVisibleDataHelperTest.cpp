/*
 * Exercises the helper that turns a day's event sections into a flat list of rows, and that writes
 * outcome selections and favourite switches into such content. The fixture days go through
 * displaySections to give rows, which are compared by identity or by value. The update functions
 * mostly return a changed copy, so the input stays available as the reference. One overload of
 * updateOutcomeSelection instead changes rows that are already shown, in place; it needs the
 * content after the update and the same expanded events the rows were derived with, and its result
 * is held against a fresh derivation.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OfferVisibleDataHelper.h"

#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "tests/app/Feature/OddsBettingOffer/Presentation/OfferListFixtures.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// Event 3: four two-column markets, so market 8 is hidden; event 4: one market, nothing hidden.
std::vector<EventsSectionUIModel> fullData() {
    // Market ids differ between the two events (1, 2, 4 and 8 against 16), so a market found in
    // the wrong event shows up in the identities.
    const auto two = [](std::int64_t id) { return offerMarket(id, EventTemplate::twoColumns1Line, 2); };
    EventsSectionUIModel day{{"AUJOURD’HUI", {}}, {}};
    // The mapping result is dereferenced unchecked, so each fixture event must have markets that
    // map to a section.
    day.events.push_back(*OddsBettingOfferUIMapping::eventSection(offerEvent(3, {two(1), two(2), two(4), two(8)}),
                                                                   std::nullopt, true));
    day.events.push_back(*OddsBettingOfferUIMapping::eventSection(offerEvent(4, {two(16)}), std::nullopt, true));
    return {day};
}

// Stops at the first footer, which in the fixture belongs to event 3, and gives null when there is
// none. The pointer refers to a row of the caller's vector, so that vector must outlive its use.
const ShowMoreOrLessUIModel* showMore(const std::vector<OfferListRow>& rows) {
    for (const auto& row : rows) {
        if (const auto* model = row.as<ShowMoreOrLessUIModel>()) return model;
    }
    return nullptr;
}

// Expands both events before looking, so a selection in hidden market 8 is found as readily as one
// in a visible market. False means either an unselected outcome or no such outcome at all. When
// the same market stands under two days, the first one answers.
bool isSelected(const std::vector<EventsSectionUIModel>& days, std::int64_t marketId, std::int64_t pos) {
    for (const auto& section : OfferVisibleDataHelper::displaySections(days, {3, 4})) {
        for (const auto& row : section.elements) {
            if (const auto* two = row.as<TwoColumnsOneLineUIModel>(); two && two->marketId == marketId) {
                for (const auto& o : two->outcomes) {
                    if (o.pos == pos) return o.isSelected;
                }
            }
        }
    }
    return false;
}

TEST(OfferVisibleDataHelper, ExpandingShowsTheHiddenRowsBeforeTheFooter) {
    const auto days = fullData();
    const auto collapsed = OfferVisibleDataHelper::displaySections(days, {});
    ASSERT_EQ(collapsed.size(), 1U);
    // Event 3 fills indices 0 to 8: its details, three pairs of description and outcomes, the
    // footer at 7 and the separator at 8. Event 4 has no footer because none of its rows are
    // hidden.
    EXPECT_EQ(identities(collapsed[0].elements),
              (std::vector<std::string>{
                  "EventDetailsUIModel_3", "MarketDescriptionUIModel_1", "TwoColumnsOneLineUIModel_1_5",
                  "MarketDescriptionUIModel_2", "TwoColumnsOneLineUIModel_2_5", "MarketDescriptionUIModel_4",
                  "TwoColumnsOneLineUIModel_4_5", "ShowMoreOrLessUIModel_3", "SeparatorUIModel_3",
                  "EventDetailsUIModel_4", "MarketDescriptionUIModel_16", "TwoColumnsOneLineUIModel_16_5",
                  "SeparatorUIModel_4"}));
    EXPECT_EQ(showMore(collapsed[0].elements)->showMoreState, ShowMoreState::collapsed);

    const auto expanded = OfferVisibleDataHelper::displaySections(days, {4, 3});
    const auto ids = identities(expanded[0].elements);
    // The seven leading rows stay where they were, so the hidden pair takes indices 7 and 8 and
    // moves the footer from 7 to 9.
    EXPECT_EQ(std::vector<std::string>(ids.begin() + 7, ids.begin() + 10),
              (std::vector<std::string>{"MarketDescriptionUIModel_8", "TwoColumnsOneLineUIModel_8_5",
                                        "ShowMoreOrLessUIModel_3"}));
    EXPECT_EQ(showMore(expanded[0].elements)->showMoreState, ShowMoreState::expanded);
    // An event with nothing hidden shows the same rows either way.
    EXPECT_EQ(identities(OfferVisibleDataHelper::listSection(days[0].events[1], {4}).elements),
              identities(OfferVisibleDataHelper::listSection(days[0].events[1], {}).elements));
    // A day whose events show nothing still has its section.
    EXPECT_EQ(OfferVisibleDataHelper::displaySections({{{"DEMAIN", {}}, {}}}, {}).size(), 1U);
}

TEST(OfferVisibleDataHelper, UpdateOutcomeSelection_ReachesTheHiddenRowsOnlyWhenNeeded) {
    const auto days = fullData();
    const auto visible = OfferVisibleDataHelper::updateOutcomeSelection(days, 3, 2, 1, true);
    EXPECT_TRUE(isSelected(visible, 2, 1));
    // Market 2 is among the visible rows, so the hidden ones must come back equal to the input's.
    EXPECT_EQ(visible[0].events[0].elementsInsideExpandZone, days[0].events[0].elementsInsideExpandZone);

    const auto hidden = OfferVisibleDataHelper::updateOutcomeSelection(days, 3, 8, 2, true);
    EXPECT_TRUE(isSelected(hidden, 8, 2));
    // Starts from the copy in which the outcome is already selected; from the plain days, false
    // would hold without any deselection.
    EXPECT_FALSE(isSelected(OfferVisibleDataHelper::updateOutcomeSelection(hidden, 3, 8, 2, false), 8, 2));

    struct Case {
        const char* name;
        std::int64_t eventId;
        std::int64_t marketId;
    };
    // Each case misses for its own reason: there is no event 99, event 4 holds only market 16, and
    // event 3 holds no market 77.
    for (const Case& c : {Case{"unknown event", 99, 2}, Case{"market of another event", 4, 2}, Case{"unknown market", 3, 77}}) {
        SCOPED_TRACE(c.name);
        const auto unchanged = OfferVisibleDataHelper::updateOutcomeSelection(days, c.eventId, c.marketId, 1, true);
        // Both events are expanded, so a stray change in a hidden row would be noticed too.
        EXPECT_EQ(OfferVisibleDataHelper::displaySections(unchanged, {3, 4})[0].elements,
                  OfferVisibleDataHelper::displaySections(days, {3, 4})[0].elements);
    }
}

TEST(OfferVisibleDataHelper, SameEventUnderTwoDays_OnlyTheFirstIsUpdated) {
    auto days = fullData();
    // The second day is a copy, so event and market ids occur twice and only the day index tells
    // them apart.
    days.push_back(days[0]);
    days[1].header.title = "DEMAIN";
    // The pair is the day index, then the event index within that day.
    EXPECT_EQ(OfferVisibleDataHelper::position(3, days), (std::pair<std::size_t, std::size_t>{0, 0}));
    EXPECT_EQ(OfferVisibleDataHelper::position(4, days), (std::pair<std::size_t, std::size_t>{0, 1}));
    EXPECT_EQ(OfferVisibleDataHelper::position(5, days), std::nullopt);
    const auto updated = OfferVisibleDataHelper::updateOutcomeSelection(days, 3, 1, 2, true);
    EXPECT_NE(updated[0].events[0].elementsBeforeExpandZone, days[0].events[0].elementsBeforeExpandZone);
    EXPECT_EQ(updated[1].events[0].elementsBeforeExpandZone, days[1].events[0].elementsBeforeExpandZone);
}

TEST(OfferVisibleDataHelper, UpdateOutcomeSelection_InTheShownRowsMatchesTheirDerivationFromTheUpdatedContent) {
    // Two days holding the same events: only the first day's event is marked.
    auto days = fullData();
    days.push_back(days[0]);
    days[1].header.title = "DEMAIN";
    struct Case {
        const char* name;
        std::vector<std::int64_t> expanded;
        std::int64_t eventId;
        std::int64_t marketId;
        std::int64_t pos;
    };
    // The expanded event shifts what follows it: with event 3 collapsed, event 4's rows start at
    // index 9, with it expanded at 11. An in-place update that ignored the expansion would look
    // for market 16 in the wrong rows.
    for (const Case& c : {Case{"first rows", {}, 3, 2, 1}, Case{"second event", {}, 4, 16, 2},
                          Case{"hidden market, collapsed", {}, 3, 8, 2}, Case{"hidden market, expanded", {3}, 3, 8, 2},
                          Case{"first rows, expanded", {3, 4}, 3, 4, 2}, Case{"after an expanded event", {3}, 4, 16, 1},
                          Case{"unknown event", {3}, 99, 2, 1}, Case{"market of another event", {}, 4, 2, 1}}) {
        SCOPED_TRACE(c.name);
        for (const bool selected : {true, false}) {
            // Deselection needs something to remove, so its starting content has the outcome
            // selected first. For the cases that match nothing, that step leaves the days as they
            // were.
            const auto before = selected ? days : OfferVisibleDataHelper::updateOutcomeSelection(days, c.eventId, c.marketId, c.pos, true);
            const auto after = OfferVisibleDataHelper::updateOutcomeSelection(before, c.eventId, c.marketId, c.pos, selected);
            auto shown = OfferVisibleDataHelper::displaySections(before, c.expanded);
            // True is expected even when the outcome is hidden or unknown: the shown rows then
            // already agree with the updated content and need no rebuilding.
            ASSERT_TRUE(OfferVisibleDataHelper::updateOutcomeSelection(shown, after, c.expanded, c.eventId, c.marketId,
                                                                       c.pos, selected));
            const auto derived = OfferVisibleDataHelper::displaySections(after, c.expanded);
            ASSERT_EQ(shown.size(), derived.size());
            // Every day is compared, so a mark wrongly set on the second day's copy of the event
            // would fail here.
            for (std::size_t day = 0; day < shown.size(); ++day) EXPECT_EQ(shown[day].elements, derived[day].elements);
        }
    }

    // Rows shown for another expansion, or of other content, are left for the caller to build anew.
    auto other = OfferVisibleDataHelper::displaySections(days, {3});
    // A copy taken before the refused calls, to prove that a refusal leaves no half-made change
    // behind.
    const auto kept = other;
    // Each shown day has 15 rows with event 3 expanded, while the collapsed state asked for here
    // would have 13.
    EXPECT_FALSE(OfferVisibleDataHelper::updateOutcomeSelection(other, days, {}, 3, 2, 1, true));
    // The content offered has one day where the shown rows cover two.
    EXPECT_FALSE(OfferVisibleDataHelper::updateOutcomeSelection(other, fullData(), {3}, 3, 2, 1, true));
    ASSERT_EQ(other.size(), kept.size());
    for (std::size_t day = 0; day < other.size(); ++day) EXPECT_EQ(other[day].elements, kept[day].elements);
}

TEST(OfferVisibleDataHelper, FavouriteSwitch_SurvivesTheNextDerivationWhenWrittenIntoTheFullContent) {
    const auto days = fullData();
    const auto shown = OfferVisibleDataHelper::displaySections(days, {});
    const auto starredRows = OfferVisibleDataHelper::updateFavoriteState(3, true, shown);
    EXPECT_TRUE(starredRows[0].elements[0].as<EventDetailsUIModel>()->eventDetails.isFavorite);
    // Everything after event 3's details row must be untouched. The parentheses matter: braces
    // would build a vector of two iterators instead of a vector of rows.
    EXPECT_EQ(std::vector(starredRows[0].elements.begin() + 1, starredRows[0].elements.end()),
              std::vector(shown[0].elements.begin() + 1, shown[0].elements.end()));
    EXPECT_EQ(OfferVisibleDataHelper::updateFavoriteState(99, true, shown)[0].elements, shown[0].elements);

    // Written only into the shown rows, an expansion would bring the old star back.
    const auto starred = OfferVisibleDataHelper::updateFavoriteState(3, true, days);
    const auto expanded = OfferVisibleDataHelper::displaySections(starred, {3});
    EXPECT_TRUE(expanded[0].elements[0].as<EventDetailsUIModel>()->eventDetails.isFavorite);
    // The star is held in the event's model too, and event 4 shows that only the event with the
    // given id gets it.
    EXPECT_TRUE(starred[0].events[0].model.eventDetails.isFavorite);
    EXPECT_FALSE(starred[0].events[1].model.eventDetails.isFavorite);
}

TEST(OfferVisibleDataHelper, UpdateOutcomeSelection_OnEventSections) {
    const auto days = fullData();
    const auto sections = OfferVisibleDataHelper::updateOutcomeSelection(days[0].events, 4, 16, 2, true);
    // Index 2 is the outcome row, after the event details and the market description; position 2
    // is the second outcome, at index 1.
    EXPECT_TRUE(sections[1].elementsBeforeExpandZone[2].as<TwoColumnsOneLineUIModel>()->outcomes[1].isSelected);
    EXPECT_EQ(sections[0].elementsBeforeExpandZone, days[0].events[0].elementsBeforeExpandZone);
    // The rows after the expand zone hold no outcome of market 1, so the overload on plain rows
    // reports false and returns them as they were given.
    const auto [found, rows] =
        OfferVisibleDataHelper::updateOutcomeSelection(days[0].events[0].elementsAfterExpandZone, 1, 1, true);
    EXPECT_FALSE(found);
    EXPECT_EQ(rows, days[0].events[0].elementsAfterExpandZone);
}

}  // namespace
}  // namespace quorva::test
