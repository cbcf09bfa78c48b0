// The competitions filter screen's presenter on a recording view: which sports get a section
// (a sport left without a visible competition gets none), their rows, and which start expanded.
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersPresenter.h"

#include "app/Feature/OpenBets/Data/OpenBetsTrackingRepository.h"
#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"
#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCase.h"

#include "tests/Support/Fakes/FakeOddsBettingOfferTrackingUseCase.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"
#include "tests/Support/RecordingView.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The favourites are entered in the filters like a sport, under the id 0, so they can be looked up
// and expanded by id as the others are.
constexpr std::int64_t kFavorites = 0;
constexpr std::int64_t kFootball = 100;
constexpr std::int64_t kTennis = 600;
constexpr std::int64_t kRugby = 1200;
const CompetitionId kLigue1 = ActualCompetitionId{1001};
const CompetitionId kPremierLeague = ActualCompetitionId{1003};
const CompetitionId kParisMasters = ActualCompetitionId{6001};

// The sport's name is made from its id, for example "Sport 600", while the competition keeps the
// sport it really belongs to, even when it is listed under the favourites.
CompetDomainModel compet(CompetitionId id, const std::string& name, std::int64_t sportId) {
    return {std::move(id), name, 0, "fr", {sportId, "Sport " + std::to_string(sportId), "S"}, false};
}

// Football and tennis with their competitions, rugby left with none, the favourites holding a
// tennis competition only.
SportsCompetitionsFilters offer() {
    // The Paris Masters is listed twice, under the favourites and under tennis, with tennis as its
    // sport both times. That is what lets the cases below hide the favourites' row through the
    // sports bar.
    return makeSportCompetitionFilters(
        {{kFavorites, "Mes compétitions", "Mes compétitions", {compet(kParisMasters, "Rolex Paris Masters", kTennis)}},
         {kFootball, "Football", "Foot", {compet(kLigue1, "Ligue 1", kFootball), compet(kPremierLeague, "Premier League", kFootball)}},
         {kTennis, "Tennis", "Tennis", {compet(kParisMasters, "Rolex Paris Masters", kTennis)}},
         {kRugby, "Rugby", "Rugby", {}}},
        std::nullopt);
}

// Works on its own copy and returns it, so one case can't change the filters of another. A sport
// that is not in the filters makes at() throw.
SportsCompetitionsFilters inTheBar(SportsCompetitionsFilters filters, std::vector<std::int64_t> sports) {
    for (const auto sport : sports) filters.at(sport).isSportFilterChecked = true;
    return filters;
}

// What one call to the view carried, without the filters passed as its third argument, which these
// tests don't compare.
struct Display {
    std::vector<OpenBetsFiltersSection> sections;
    std::vector<std::int64_t> expanded;
};

class RecordingFiltersView final : public OpenBetsFiltersViewProtocol, public RecordingView<Display> {
public:
    void display(const std::vector<OpenBetsFiltersSection>& sections, const std::vector<std::int64_t>& expanded,
                 const SportsCompetitionsFilters&) override {
        record(Display{sections, expanded});
    }
};

// Keeps the order of the sections, so a comparison checks their order as well as which ones are
// there.
std::vector<std::int64_t> sectionSports(const Display& display) {
    std::vector<std::int64_t> ids;
    for (const auto& section : display.sections) ids.push_back(section.header.sportId);
    return ids;
}

std::vector<std::string> competitionNames(const OpenBetsFiltersSection& section) {
    std::vector<std::string> names;
    for (const auto& competition : section.competitions) names.push_back(competition.competitionName);
    return names;
}

class OpenBetsFiltersPresenterTest : public ::testing::Test {
protected:
    // The body runs once all the members are built, so the view can be handed over here although
    // it is declared after the presenter.
    OpenBetsFiltersPresenterTest() { m_presenter.setView(&m_view); }

    // Has to stay above the presenter, whose initializer reads it: members are built in the order
    // they are declared.
    std::shared_ptr<RecordingAnalyticsDataSource> m_analytics = std::make_shared<RecordingAnalyticsDataSource>();
    OpenBetsFiltersPresenter m_presenter{std::make_shared<OpenBetsTrackingUseCase>(
        std::make_shared<OpenBetsTrackingRepository>(m_analytics, std::make_shared<RecordingBatchTrackingDataSource>()),
        std::make_shared<FakeOddsBettingOfferTrackingUseCase>())};
    RecordingFiltersView m_view;
};

// A checked sport in the bar narrows the sections to that sport, and the favourites are judged by
// the sport of their competitions, not by their own id. With football checked they vanish, with
// tennis checked they stay.
TEST_F(OpenBetsFiltersPresenterTest, SportsWithoutAVisibleCompetitionGetNoSection) {
    struct Case {
        const char* name;
        SportsCompetitionsFilters filters;
        std::vector<std::int64_t> sections;
    };
    const Case cases[] = {
        // Rugby has no competition at all.
        {"no sport in the bar: every sport with a competition, favourites first", offer(), {kFavorites, kFootball, kTennis}},
        // The favourites' only competition is tennis, which the bar hides.
        {"football in the bar", inTheBar(offer(), {kFootball}), {kFootball}},
        {"tennis in the bar", inTheBar(offer(), {kTennis}), {kFavorites, kTennis}},
        {"only rugby in the bar", inTheBar(offer(), {kRugby}), {}},
        {"an empty filter", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one presenter and one view, so the calls are cleared to make the count
        // of one below belong to this load alone.
        m_view.clearCalls();
        // No expanded list is given here, which is taken as a first opening: the sections shown
        // all start expanded, as checked below.
        m_presenter.loadFilters(c.filters, std::nullopt);
        ASSERT_EQ(m_view.calls().size(), 1u);
        const auto shown = *m_view.lastOf<Display>();
        EXPECT_EQ(sectionSports(shown), c.sections);
        EXPECT_EQ(shown.expanded, c.sections) << "every section starts expanded";
        for (const auto& section : shown.sections) EXPECT_FALSE(section.competitions.empty());
    }
}

TEST_F(OpenBetsFiltersPresenterTest, SectionRowsFollowTheFilter_AndTheExpandedListIsKept) {
    // Selects one of football's two competitions, which leaves the sport partly selected.
    auto filters = selectCompetition(offer(), kPremierLeague, kFootball);
    // A list given by the caller is used as it stands. It names tennis alone, so football and the
    // favourites stay closed, unlike with no list at all.
    m_presenter.loadFilters(filters, std::vector<std::int64_t>{kTennis});
    const auto shown = *m_view.lastOf<Display>();
    ASSERT_EQ(sectionSports(shown), (std::vector<std::int64_t>{kFavorites, kFootball, kTennis}));
    EXPECT_EQ(shown.expanded, std::vector<std::int64_t>{kTennis});
    // Index 1 because the favourites come first. The reference points into the local copy of the
    // display, so it stays valid for the checks below.
    const auto& football = shown.sections[1];
    EXPECT_EQ(football.header.expandState, ExpandState::collapsed);
    EXPECT_EQ(shown.sections[2].header.expandState, ExpandState::expanded);
    EXPECT_EQ(competitionNames(football), (std::vector<std::string>{"Ligue 1", "Premier League"}));
    EXPECT_FALSE(football.competitions[0].isSelected);
    EXPECT_TRUE(football.competitions[1].isSelected);
    // One competition of two is chosen, so the row for all of them must not be selected as well.
    EXPECT_FALSE(football.allCompetitions.isSelected);
    EXPECT_TRUE(shown.sections[0].competitions[0].displaySportIcon) << "a favourites row shows its sport";
    EXPECT_FALSE(football.competitions[0].displaySportIcon);
}

TEST_F(OpenBetsFiltersPresenterTest, WithoutAViewNothingIsShown) {
    // Takes away the view set by the fixture. The load that follows must then pass without calling
    // anything, and the recording view, which still exists, stays empty.
    m_presenter.setView(nullptr);
    m_presenter.loadFilters(offer(), std::nullopt);
    EXPECT_TRUE(m_view.calls().empty());
}

}  // namespace
}  // namespace quorva::test
