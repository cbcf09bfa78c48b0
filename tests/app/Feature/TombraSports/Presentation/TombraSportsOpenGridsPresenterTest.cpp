/*
 * Checks how the list of open grids is built, what choosing a grid leads to and which events
 * reload the list. A fake use case supplies grids, sports, statuses and the stored-slip flag, and
 * the presenter turns them into view calls, coordinator destinations and tracking entries. The
 * view keeps its calls in one sequence, so the tests can tell that the list or the empty view
 * comes before the button. The fixture is built once per test, so the tests that loop over cases
 * clear the records they read at the start of each round.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsPresenter.h"

#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCase.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"
#include "tests/Support/RecordingView.h"

#include <gtest/gtest.h>

#include <map>

namespace quorva::test {
namespace {

struct Sections {
    std::vector<TombraSportsSportSectionUIModel> sections;
};
struct Empty {};
struct GoToMyGrids {
    bool isVisible;
};
// Keeps the button's callback with the texts, so a test can press the button after checking the
// alert.
struct Alert {
    std::string title;
    std::string message;
    std::string button;
    std::function<void()> primary;
};

class RecordingOpenGridsView final : public TombraSportsOpenGridsViewProtocol,
                                     public RecordingView<Sections, Empty, GoToMyGrids, Alert> {
public:
    void show(const std::vector<TombraSportsSportSectionUIModel>& sections) override { record(Sections{sections}); }
    void showEmptyView() override { record(Empty{}); }
    void showGoToMyGrids(bool isVisible) override { record(GoToMyGrids{isVisible}); }
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& button,
                        std::function<void()> primary) override {
        record(Alert{title, message, button, std::move(primary)});
    }
};

class FakeOpenGridsUseCase final : public TombraSportsOpenGridsUseCaseProtocol {
public:
    std::vector<TombraSportsGridDomainModel> getOpenGrids() override { return grids; }
    std::vector<TombraSportsSportDomainModel> getSports() override { return sports; }
    // Answers that no draw is known, whatever the argument. A test that needs a real number here
    // has to give the fake a field for it.
    std::optional<std::int64_t> getNumTirInterne(const std::string&) override { return std::nullopt; }
    // A draw missing from the map is a valid input and not a set-up mistake: it plays the grid
    // found in neither database.
    std::optional<TombraSportsGridStatusDomainModel> getGridStatus(std::int64_t numTirInterne) override {
        // Uses find because operator[] would insert a default status for an unknown draw and make
        // it look known from then on.
        const auto found = statuses.find(numTirInterne);
        if (found == statuses.end()) return std::nullopt;
        return found->second;
    }
    bool hasValidatedBetSlips() override { return hasSlips; }

    std::vector<TombraSportsGridDomainModel> grids;
    std::vector<TombraSportsSportDomainModel> sports;
    std::map<std::int64_t, TombraSportsGridStatusDomainModel> statuses;
    bool hasSlips = false;
};

// Destinations are kept in order and not overwritten, so one navigation can be told from a
// repeated one.
class RecordingCoordinator final : public TombraSportsCoordinatorProtocol {
public:
    void navigate(const TombraSportsCoordinatorDestination& destination) override { destinations.push_back(destination); }
    std::vector<TombraSportsCoordinatorDestination> destinations;
};

// One number fills the id, the internal draw and the grid number, so tests built on it cannot tell
// which of the three was read. The type id differs from the sport id: gridOf(11, 1, "foot7") has
// 11 three times, type id 10 and sport 1.
TombraSportsGridDomainModel gridOf(std::int64_t numtir, std::int64_t sportId, const std::string& deeplink) {
    TombraSportsGridDomainModel grid;
    grid.id = numtir;
    grid.numtirInterne = numtir;
    grid.gridNumber = numtir;
    grid.type.id = sportId * 10;
    grid.type.sportId = sportId;
    grid.type.deeplink = deeplink;
    grid.type.label = deeplink;
    return grid;
}

class TombraSportsOpenGridsPresenterTest : public ::testing::Test {
protected:
    TombraSportsOpenGridsPresenterTest() {
        // View and coordinator are not constructor arguments, so both are set here before a test
        // calls the presenter.
        m_presenter->attachView(&m_view);
        m_presenter->setCoordinator(m_coordinator);
    }

    // The draws of the grids each section shows, section by section.
    std::vector<std::pair<std::string, std::vector<std::int64_t>>> shownDraws() const {
        std::vector<std::pair<std::string, std::vector<std::int64_t>>> shown;
        const auto last = m_view.lastOf<Sections>();
        // No show call gives the same empty result as a call with no sections, so callers check
        // the empty view separately.
        if (!last) return shown;
        for (const auto& section : last->sections) {
            std::vector<std::int64_t> draws;
            for (const auto& grid : section.tombraSports) draws.push_back(grid.numTirInterne);
            shown.emplace_back(section.name, draws);
        }
        return shown;
    }

    std::shared_ptr<FakeOpenGridsUseCase> m_useCase = std::make_shared<FakeOpenGridsUseCase>();
    std::shared_ptr<RecordingTombraSportsTrackingRepository> m_tracking =
        std::make_shared<RecordingTombraSportsTrackingRepository>();
    std::shared_ptr<TombraSportsOpenGridsPresenter> m_presenter = std::make_shared<TombraSportsOpenGridsPresenter>(
        m_useCase, std::make_shared<TombraSportsTrackingUseCase>(m_tracking));
    std::shared_ptr<RecordingCoordinator> m_coordinator = std::make_shared<RecordingCoordinator>();
    RecordingOpenGridsView m_view;
};

// Sections take their order from the sports, and grids keep their own order inside a section. With
// Rugby (2) before Foot (1) and grids 11, 21, 12, the result is Rugby with 21, then Foot with 11
// and 12.
TEST_F(TombraSportsOpenGridsPresenterTest, Reload_SectionsFollowTheSportsOrderAndDropGridsOfUnlistedSports) {
    using Shown = std::vector<std::pair<std::string, std::vector<std::int64_t>>>;
    struct Case {
        const char* name;
        std::vector<TombraSportsSportDomainModel> sports;
        std::vector<TombraSportsGridDomainModel> grids;
        Shown shown;  // empty: the empty view
    };
    const Case cases[] = {
        {"sports order, grids order kept",
         {{2, "Rugby"}, {1, "Foot"}},
         {gridOf(11, 1, "foot7"), gridOf(21, 2, "rugby"), gridOf(12, 1, "foot15")},
         {{"Rugby", {21}}, {"Foot", {11, 12}}}},
        {"a sport without grid has no section", {{1, "Foot"}, {3, "Basket"}}, {gridOf(11, 1, "foot7")}, {{"Foot", {11}}}},
        {"a grid of a sport without events is in no section",
         {{1, "Foot"}},
         {gridOf(31, 3, "basket"), gridOf(11, 1, "foot7")},
         {{"Foot", {11}}}},
        {"only grids of sports without events", {{1, "Foot"}}, {gridOf(31, 3, "basket")}, {}},
        {"no sports at all", {}, {gridOf(11, 1, "foot7")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, lastOf could return a call from the round before, and the checks for a
        // present or absent empty view would read old records.
        m_view.clearCalls();
        m_useCase->sports = c.sports;
        m_useCase->grids = c.grids;
        m_presenter->reload();
        if (c.shown.empty()) {
            // Exactly one call: reload shows the empty view without first showing an empty list,
            // and it leaves the button to the other entry points.
            EXPECT_EQ(m_view.calls().size(), 1u);
            EXPECT_TRUE(m_view.lastOf<Empty>());
        } else {
            EXPECT_FALSE(m_view.lastOf<Empty>());
            EXPECT_EQ(shownDraws(), c.shown);
        }
    }
}

TEST_F(TombraSportsOpenGridsPresenterTest, Reload_RowCarriesTheGridsPictoJackpotAndLinkSuffix) {
    m_useCase->sports = {{1, "Foot"}};
    auto grid = gridOf(11, 1, "tombrafoot7");
    // Replaces the type id 10 set by gridOf. The picture name must be built from this 3, since the
    // draw is 11 and the sport 1.
    grid.type.id = 3;
    grid.pactole = "Jackpot 100 000 €";
    m_useCase->grids = {grid};
    m_presenter->reload();
    const auto row = m_view.lastOf<Sections>()->sections.at(0).tombraSports.at(0);
    EXPECT_EQ(row.picto, "tombra_3");
    EXPECT_EQ(row.jackpot, grid.pactole);
    EXPECT_EQ(row.pictoAccessibilityIdSuffix, "tombrafoot7");
    // The grid's number, not a count of matches.
    EXPECT_TRUE(row.details.starts_with("Grille n°11 – ")) << row.details;
    EXPECT_FALSE(row.rank);
    EXPECT_FALSE(row.isCanceled);
}

// Each round first chooses draw 11 and checks either the navigation or the alert. For an alert it
// then presses the button and checks that the list and the bets button are refreshed.
TEST_F(TombraSportsOpenGridsPresenterTest, DidSelectGrid_EachStatusOpensThePlayGridOrExplainsWhyNot) {
    using Status = TombraSportsGridStatusDomainModel;
    struct Case {
        const char* name;
        std::optional<Status> status;
        bool opens;
        std::string message;
    };
    // Pending and resulted grids share the expired text, while a draw without any status gets the
    // same text as a cancelled one.
    const Case cases[] = {
        {"open", Status::open, true, ""},
        {"pending", Status::pending, false, R::string::tombraSports::tombrasportsGridErrorExpired()},
        {"resulted", Status::resulted, false, R::string::tombraSports::tombrasportsGridErrorExpired()},
        {"cancelled", Status::canceled, false, R::string::tombraSports::tombrasportsGridErrorCancelled()},
        {"in neither database", std::nullopt, false, R::string::tombraSports::tombrasportsGridErrorCancelled()},
    };
    m_useCase->sports = {{1, "Foot"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_view.clearCalls();
        m_coordinator->destinations.clear();
        m_useCase->statuses.clear();
        // For the case without a status the map stays empty, so the fake returns no value.
        if (c.status) m_useCase->statuses[11] = *c.status;
        // Filled again in each round, because a round that ends in an alert empties the list
        // before pressing the button.
        m_useCase->grids = {gridOf(11, 1, "foot7")};
        m_presenter->didSelectGrid(11);
        if (c.opens) {
            ASSERT_EQ(m_coordinator->destinations.size(), 1u);
            EXPECT_EQ(m_coordinator->destinations[0],
                      TombraSportsCoordinatorDestination{TombraSportsDestination::ShowGridsDetails{11}});
            // Opening a grid goes through the coordinator alone; the view gets neither an alert
            // nor a reload.
            EXPECT_TRUE(m_view.calls().empty());
            continue;
        }
        EXPECT_TRUE(m_coordinator->destinations.empty());
        const auto alert = m_view.lastOf<Alert>();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, R::string::common::error());
        EXPECT_EQ(alert->message, c.message);
        EXPECT_EQ(alert->button, R::string::common::close());
        // The pop-in's button reloads: the grid gone from the offer leaves the list.
        m_useCase->grids.clear();
        m_useCase->hasSlips = true;
        // The two calls counted below must come from the button, so the record of the alert itself
        // is dropped first.
        m_view.clearCalls();
        alert->primary();
        ASSERT_EQ(m_view.calls().size(), 2u);
        EXPECT_TRUE(std::holds_alternative<Empty>(m_view.calls()[0]));
        EXPECT_TRUE(m_view.lastOf<GoToMyGrids>()->isVisible);
    }
}

// The button call is made in both rounds, with false when no slip is stored. A view that showed
// the button earlier is thus told to hide it.
TEST_F(TombraSportsOpenGridsPresenterTest, ViewWillAppear_TracksReloadsAndShowsTheButtonOnlyWithAStoredSlip) {
    m_useCase->sports = {{1, "Foot"}};
    m_useCase->grids = {gridOf(11, 1, "foot7")};
    for (const bool hasSlips : {false, true}) {
        SCOPED_TRACE(hasSlips);
        m_view.clearCalls();
        m_tracking->calls.clear();
        m_useCase->hasSlips = hasSlips;
        m_presenter->viewWillAppear();
        EXPECT_EQ(m_tracking->calls, std::vector<std::string>{"openGridsPage"});
        ASSERT_EQ(m_view.calls().size(), 2u);
        EXPECT_TRUE(std::holds_alternative<Sections>(m_view.calls()[0]));
        EXPECT_EQ(m_view.lastOf<GoToMyGrids>()->isVisible, hasSlips);
    }
}

// The fake's stored-slip flag is still false here and the navigation happens all the same: the
// presenter relies on the button's visibility and does not check again.
TEST_F(TombraSportsOpenGridsPresenterTest, GoToMyGrids_OpensTheBetSlipAreaOnThePlayersBets) {
    m_presenter->goToMyGrids();
    ASSERT_EQ(m_coordinator->destinations.size(), 1u);
    EXPECT_EQ(m_coordinator->destinations[0],
              TombraSportsCoordinatorDestination{TombraSportsDestination::Demat{DematDestination::MyBets{}}});
}

// viewWillAppear is not called first, so closing the bet slip area is enough to refresh. The fake
// has no grids, hence the empty view, then the button for the stored slip.
TEST_F(TombraSportsOpenGridsPresenterTest, DematDidClose_ReloadsTheListAndTheButton) {
    m_useCase->hasSlips = true;
    m_presenter->dematDidClose();
    ASSERT_EQ(m_view.calls().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<Empty>(m_view.calls()[0]));
    EXPECT_TRUE(m_view.lastOf<GoToMyGrids>()->isVisible);
}

}  // namespace
}  // namespace quorva::test
