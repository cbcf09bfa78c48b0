/*
 * Checks how a sport's competitions become list rows, which of those rows are visible, and how a
 * star change reaches them. Small builders make domain sports, SportsPresenter::makeSection turns
 * each one into a full section, and SportsVisibleDataHelper then filters that section or changes
 * its favourite flags. describe() reduces visible rows to short words, so a table case compares
 * plain strings. The full section is built first because both helper calls take it as their input.
 */
#include "app/Feature/SportsOffer/Presentation/SportsVisibleDataHelper.h"

#include "app/Feature/SportsOffer/Presentation/SportsPresenter.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

CompetDomainModel competition(std::int64_t id, std::int64_t sportId = 7) {
    return {ActualCompetitionId{id}, "C" + std::to_string(id), 1, "fr", {sportId, "Sport", "S"}, false};
}

SportCompetDomainModel sport(std::int64_t id, int competitionCount) {
    SportCompetDomainModel s{id, "Sport " + std::to_string(id), "S", {}};
    // The ids carry the sport: sport 7 gets 701, 702 and so on, while sport 0, the favourites,
    // gets plain 1, 2, 3. Expected rows can therefore be read off the sport id and the count.
    for (int i = 1; i <= competitionCount; ++i) s.competitions.push_back(competition(id * 100 + i, id));
    return s;
}

// Each shown row as a short word: header, all, comps(<ids>), more(<state>).
std::vector<std::string> describe(const SportsShownSection& section) {
    std::vector<std::string> rows;
    for (const auto& row : section.elements) {
        if (const auto* header = row.header()) {
            rows.push_back(header->expandState == ExpandState::expanded ? "header+" : "header-");
        } else if (row.as<AllOfferUIModel>()) {
            rows.push_back("all");
        } else if (const auto* c = row.as<CompetitionsUIModel>()) {
            // std::get throws for a TopFoot id, so describe() suits only sections whose
            // competitions all have an ActualCompetitionId.
            rows.push_back("comps(" + std::to_string(std::get<ActualCompetitionId>(c->competitionLeft->id).id) +
                           (c->competitionRight ? "," + std::to_string(std::get<ActualCompetitionId>(c->competitionRight->id).id)
                                                : std::string()) +
                           ")");
        } else if (const auto* more = row.as<ShowMoreOrLessUIModel>()) {
            rows.push_back(more->showMoreState == ShowMoreState::expanded ? "more(expanded)" : "more(collapsed)");
        }
    }
    return rows;
}

TEST(SportsVisibleDataHelperTest, ShownRows_ByExpansionAndShowAll) {
    using Rows = std::vector<std::string>;
    struct Case {
        const char* name;
        SportCompetDomainModel sport;
        // Both lists hold sport ids, and they act independently: showAll has no effect on a sport
        // that is absent from expanded, as the case with {8} and {7} shows.
        std::vector<std::int64_t> expanded;
        std::vector<std::int64_t> showAll;
        Rows expected;
    };
    // The cases around the cut fit four rows below the header. Six competitions give "all" plus
    // three pairs, which is four rows and fits. Seven give a fourth pair row, so 707 is dropped
    // and the show-more row is added. Favourites have no "all" row, so four pairs remain out of
    // nine competitions, and no show-more row follows.
    const std::vector<Case> cases{
        {"collapsed: the header alone", sport(7, 9), {}, {}, {"header-"}},
        {"six competitions: no show-more row",
         sport(7, 6),
         {7},
         {},
         {"header+", "all", "comps(701,702)", "comps(703,704)", "comps(705,706)"}},
        {"seven competitions, cut",
         sport(7, 7),
         {7},
         {},
         {"header+", "all", "comps(701,702)", "comps(703,704)", "comps(705,706)", "more(collapsed)"}},
        {"seven competitions, all shown",
         sport(7, 7),
         {7},
         {7},
         {"header+", "all", "comps(701,702)", "comps(703,704)", "comps(705,706)", "comps(707)", "more(expanded)"}},
        {"another sport expanded", sport(7, 7), {8}, {7}, {"header-"}},
        {"favourites, never cut with their id among the shown-all",
         sport(0, 9),
         {0},
         {0},
         {"header+", "comps(1,2)", "comps(3,4)", "comps(5,6)", "comps(7,8)", "comps(9)"}},
        {"favourites without that id: cut to five rows",
         sport(0, 9),
         {0},
         {},
         {"header+", "comps(1,2)", "comps(3,4)", "comps(5,6)", "comps(7,8)"}},
        {"favourites stored, none on offer", sport(0, 0), {0}, {0}, {"header+"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto full = SportsPresenter::makeSection(c.sport);
        const auto shown = SportsVisibleDataHelper::visibleSections({full}, c.expanded, c.showAll);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(describe(shown[0]), c.expected);
        // header() returns a pointer, so this compares addresses: an equal copy of the header
        // would fail.
        EXPECT_EQ(full.model.header(), shown[0].model.header()) << "one header instance for section and row";
    }
}

TEST(SportsVisibleDataHelperTest, RowIdentities) {
    const auto a = CompetDomainModel{ActualCompetitionId{1}, "A", 1, "", {}, false};
    const auto b = CompetDomainModel{ActualCompetitionId{2}, "B", 1, "", {}, false};
    const SportsListRow two{CompetitionsUIModel{a, b, 7, "Foot"}};
    const SportsListRow one{CompetitionsUIModel{a, std::nullopt, 7, "Foot"}};
    const SportsListRow allOffer{AllOfferUIModel{{7, "Foot", std::nullopt, std::nullopt}}};
    // The identity joins the sport id and the competition names; the competition ids 1 and 2 play
    // no part in it. A missing right-hand competition leaves out its separator too.
    EXPECT_EQ(two.differenceIdentifier(), "7_A_B");
    EXPECT_EQ(one.differenceIdentifier(), "7_A");
    EXPECT_EQ(allOffer.differenceIdentifier(), "7");
    const auto section = SportsPresenter::makeSection(sport(7, 1));
    EXPECT_EQ(section.model.differenceIdentifier(), "SportSectionHeaderUIModel_7");
    EXPECT_EQ(SportsPresenter::makeCompetitionsRows(7, "Foot", {}).size(), 0u);
}

TEST(SportsVisibleDataHelperTest, UpdatingFavorite_OnlyTheSportsSection_TopFootNeverMatchesOneOfItsIds) {
    auto football = sport(100, 0);
    const auto topFoot = CompetDomainModel{TopFootCompetitionId{{241, 243}}, "Top", 0, "eu", {100, "Foot", "F"}, false};
    // Top Foot groups 241 and 243, and both also stand on their own, so a match by contained id
    // would star too many entries. Paired in order, the rows are (Top, 241) and (243).
    football.competitions = {topFoot, competition(241, 100), competition(243, 100)};
    auto favourites = sport(0, 0);
    favourites.competitions = {competition(241, 100)};
    const std::vector<SportsFullSection> full{SportsPresenter::makeSection(favourites),
                                              SportsPresenter::makeSection(football)};

    // Flattens the pairs back into competition order, so each flag lines up with the list given to
    // makeSection.
    const auto flags = [](const SportsFullSection& section) {
        std::vector<bool> result;
        for (const auto& row : section.elementsInsideExpandZone) {
            if (const auto* c = row.as<CompetitionsUIModel>()) {
                result.push_back(c->competitionLeft->isFavorite);
                if (c->competitionRight) result.push_back(c->competitionRight->isFavorite);
            }
        }
        return result;
    };
    const auto byTopFoot = SportsVisibleDataHelper::updatingFavorite(full, 100, TopFootCompetitionId{{241, 243}}, true);
    EXPECT_EQ(flags(byTopFoot[1]), (std::vector<bool>{true, false, false}));
    // Starts again from the same full sections. The first flag being false also shows that the
    // star set by the previous call did not leak into its input.
    const auto by241 = SportsVisibleDataHelper::updatingFavorite(full, 100, ActualCompetitionId{241}, true);
    EXPECT_EQ(flags(by241[1]), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(flags(by241[0]), (std::vector<bool>{false})) << "the favourite section follows at the next load";
    EXPECT_EQ(by241[1].elementsBeforeExpandZone.size(), 1u);
    // The header row must still be the section's own instance after the update, compared by
    // address.
    EXPECT_EQ(by241[1].elementsBeforeExpandZone[0].header(), full[1].model.header());
}

}  // namespace
}  // namespace quorva
