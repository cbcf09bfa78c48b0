/*
 * Checks the presenter of the screen where a grid is filled in, and the mapping from a draft to
 * its UI model. A fake use case holds the draft and keeps quick pick callbacks until the test
 * answers them, while a manual queue holds back the storing of a new or neighbouring line. Until
 * that queue runs, the screen and the store can disagree on the selected line, and several tests
 * work in that gap. Button and summary rules are checked on the mapping directly, without the
 * presenter.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresenter.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPresentationMapping.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/Support/Fakes/FakeTombraSportsPlayGridUseCase.h"
#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"
#include "tests/Support/RecordingView.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

struct Update {
    TombraSportsPlayGridUIModel data;
};
struct Select {
    TombraSportsPlayGridUIModel data;
};
struct Header {
    TombraSportsNavigationHeaderModel header;
};
struct ShowLoader {};
struct DismissLoader {};
struct WeightChooser {
    std::string betId;
    std::optional<TombraSportsQuickPickModeWeight> weight;
};
struct ErrorAlert {
    std::string title;
    std::string message;
    std::function<void()> action;
};

// Update and Select carry the same data but are recorded as different types, so a test can tell a
// refresh of the screen from a mere change of line.
class RecordingPlayGridView final
    : public TombraSportsPlayGridRootViewProtocol,
      public RecordingView<Update, Select, Header, ShowLoader, DismissLoader, WeightChooser, ErrorAlert> {
public:
    void update(const TombraSportsPlayGridUIModel& data) override { record(Update{data}); }
    void select(const TombraSportsPlayGridUIModel& data) override { record(Select{data}); }
    void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) override { record(Header{header}); }
    void showLoader() override {
        // The flag is kept apart from the recorded calls, so isShowingLoader still gives the
        // current state after a test clears the record.
        loaderShown = true;
        record(ShowLoader{});
    }
    bool isShowingLoader() const override { return loaderShown; }
    void dismissLoader(std::function<void()> completion) override {
        // The flag and the record change before the completion runs. Whatever the completion shows
        // therefore comes after DismissLoader in the sequence, and it already finds the loader
        // gone.
        loaderShown = false;
        record(DismissLoader{});
        // Runs at once and without a check, so the caller must pass a real callback: calling an
        // empty std::function throws.
        completion();
    }
    void showQuickPickWeight(const std::string& betId, std::optional<TombraSportsQuickPickModeWeight> weight) override {
        record(WeightChooser{betId, weight});
    }
    // The third text is not recorded, so no test here can check the button's label.
    void showErrorAlert(const std::string& title, const std::string& message, const std::string&,
                        std::function<void()> action) override {
        record(ErrorAlert{title, message, std::move(action)});
    }
    bool loaderShown = false;
};

class RecordingCoordinator final : public TombraSportsCoordinatorProtocol {
public:
    void navigate(const TombraSportsCoordinatorDestination& destination) override { destinations.push_back(destination); }
    // Only counts the calls; the flag passed with them is dropped.
    void popToRoot(bool) override { ++pops; }
    std::vector<TombraSportsCoordinatorDestination> destinations;
    int pops = 0;
};

// Stored in the drafts and passed to the presenter calls, so both sides speak of the same draw.
constexpr std::int64_t kDraw = 8001;

// Whether the first match of the first line shows a picked outcome.
bool eventRowSelected(const TombraSportsPlayGridUIModel& data) {
    // std::get and at throw on a missing line or a row of another kind. A badly formed model thus
    // fails the test and is not reported as having nothing picked.
    const auto& row = std::get<TombraSportsEventUIModel>(data.bets.at(0).rows.at(0).value);
    return std::any_of(row.outcomes.begin(), row.outcomes.end(), [](const auto& o) { return o.isSelected; });
}

// Builds three matches with outcomes 1, N and 2, and the given number of lines without picks,
// named B0, B1 and so on. Lines added later by the fake have an L prefix, so tests can tell the
// two kinds apart.
TombraSportsDraftDomainModel draftOf(std::size_t lines, std::int64_t pariTypeId = 1) {
    TombraSportsDraftDomainModel draft;
    draft.grid.type.label = "Loto 7";
    draft.grid.type.deeplink = "loto7";
    draft.grid.gridNumber = 42;
    draft.grid.pactole = "1 000 000 €";
    draft.grid.pariTypeId = pariTypeId;
    draft.grid.numtirInterne = kDraw;
    // The events are optional: the empty list has to be created before the loop adds to it through
    // the arrow operator.
    draft.grid.events.emplace();
    for (std::int64_t id = 1; id <= 3; ++id) {
        TombraSportsEventDomainModel event;
        event.eventId = id;
        event.outcomes = {{1, "1", std::nullopt}, {2, "N", std::nullopt}, {3, "2", std::nullopt}};
        draft.grid.events->push_back(event);
    }
    for (std::size_t i = 0; i < lines; ++i) {
        TombraSportsDraftBetDomainModel bet;
        bet.id = "B" + std::to_string(i);
        draft.bets.push_back(bet);
    }
    // The first line is selected; a draft without lines has an empty selected id instead of an
    // out-of-range read.
    draft.selectedBetId = draft.bets.empty() ? "" : draft.bets[0].id;
    return draft;
}

class TombraSportsPlayGridPresenterTest : public ::testing::Test {
protected:
    TombraSportsPlayGridPresenterTest() {
        m_presenter->attachView(&m_view);
        m_presenter->setCoordinator(m_coordinator);
    }

    std::shared_ptr<FakeTombraSportsPlayGridUseCase> m_useCase = std::make_shared<FakeTombraSportsPlayGridUseCase>();
    std::shared_ptr<RecordingTombraSportsTrackingRepository> m_tracking =
        std::make_shared<RecordingTombraSportsTrackingRepository>();
    std::shared_ptr<platform::ManualQueue> m_queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<TombraSportsPlayGridPresenter> m_presenter =
        std::make_shared<TombraSportsPlayGridPresenter>(m_useCase, m_tracking, m_queue);
    std::shared_ptr<RecordingCoordinator> m_coordinator = std::make_shared<RecordingCoordinator>();
    RecordingPlayGridView m_view;
};

// The header must be the first call and the draft the second. The second half loads the same draw
// with no draft, and the view gets no call at all, neither a cleared header nor an alert.
TEST_F(TombraSportsPlayGridPresenterTest, Load_SetsTheHeaderTracksThePageThenShowsTheDraft) {
    m_useCase->draft = draftOf(1);
    m_presenter->load(kDraw);
    ASSERT_EQ(m_view.calls().size(), 2u);
    EXPECT_EQ(std::get<Header>(m_view.calls()[0]).header,
              (TombraSportsNavigationHeaderModel{"Loto 7", 42, std::string("1 000 000 €")}));
    EXPECT_EQ(std::get<Update>(m_view.calls()[1]).data.selectedBetId, "B0");
    EXPECT_EQ(m_tracking->calls, std::vector<std::string>{"playGridPage(loto7)"});

    // A grid no longer open leaves the screen as it is.
    m_useCase->draft.reset();
    m_view.clearCalls();
    m_presenter->load(kDraw);
    EXPECT_TRUE(m_view.calls().empty());
}

// Seven lines still allow duplication and eight do not, so a grid holds at most eight through this
// button. Pari type 2 removes the gambling and secured picks but keeps the weighted one, and
// refresh appears only for a line filled by a weighted pick.
TEST_F(TombraSportsPlayGridPresenterTest, ButtonRules_FollowLineCountPariTypeAndQuickPickMode) {
    struct Case {
        const char* name;
        std::size_t lines;
        std::int64_t pariType;
        std::optional<TombraSportsQuickPickMode> mode;
        bool duplicate;
        bool refresh;
        bool gamblingAndSecured;
    };
    const auto weighted = TombraSportsQuickPickMode::weighted(TombraSportsQuickPickModeWeight::twoDoubles);
    const Case cases[] = {
        {"seven lines", 7, 1, std::nullopt, true, false, true},
        {"eight lines", 8, 1, std::nullopt, false, false, true},
        {"pari type 2", 1, 2, std::nullopt, true, false, false},
        {"weighted line", 1, 1, weighted, true, true, true},
        {"secured line", 1, 1, TombraSportsQuickPickMode::secured(), true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto draft = draftOf(c.lines, c.pariType);
        // The mode is set on each line, so the same expectations hold for the whole draft in the
        // loop below.
        for (auto& bet : draft.bets) bet.quickPickMode = c.mode;
        const auto data = TombraSportsPlayGridPresentationMapping::map(draft);
        for (const auto& bet : data.bets) {
            // The buttons are optional and read through the arrow operator below, so the test
            // stops here if they are absent.
            ASSERT_TRUE(bet.buttons);
            EXPECT_EQ(bet.buttons->shouldShowDuplicateButton, c.duplicate);
            EXPECT_TRUE(bet.buttons->shouldShowWeightedQuickPickButton);
            EXPECT_EQ(bet.buttons->shouldShowRefreshWeightedQuickPickButton, c.refresh);
            EXPECT_EQ(bet.buttons->shouldShowGamblingQuickPickButton, c.gamblingAndSecured);
            EXPECT_EQ(bet.buttons->shouldShowSecuredQuickPickButton, c.gamblingAndSecured);
        }
    }
}

TEST_F(TombraSportsPlayGridPresenterTest, Summary_StakeTextsAndTitlesFollowTheDraftTotals) {
    auto draft = draftOf(2);
    draft.bets[0].summary = {true, 1, 0, 2, false, true};
    // This line carries 72 yet shows dashes, while the first shows its 2. The text depends on the
    // line's state and not on its amount alone.
    draft.bets[1].summary = {true, 3, 2, 72, true, false};
    for (std::int64_t started : {0, 1, 2}) {
        SCOPED_TRACE(started);
        // The lines' 2 and 72 add up to this 74. The last number is the count that drives the
        // titles: 0 and 1 keep the plain total title, 2 puts the count into it, and the validation
        // button takes the count in each round.
        draft.summary = {74, false, started};
        const auto data = TombraSportsPlayGridPresentationMapping::map(draft);
        EXPECT_EQ(data.bets[0].summary.stake, "2 €");
        EXPECT_EQ(data.bets[1].summary.stake, "-- €");
        EXPECT_EQ(data.summary.totalStakeTitle,
                  started < 2 ? R::string::tombraSports::tombrasportsSummaryTotalstaketitle()
                              : R::string::tombraSports::tombrasportsSummaryTotalstaketitleandgrid(2));
        EXPECT_EQ(data.summary.draftInformations->validationButtonTitle,
                  R::string::tombraSports::tombrasportsValidate(started));
    }
}

// The line after the removed one takes its place, or the line before when the last one goes: of
// B0, B1, B2, removing B1 shows B2 and removing B2 shows B1. Removing the only line shows a new
// one, L1, so the screen is not left without a line.
TEST_F(TombraSportsPlayGridPresenterTest, Remove_PutsTheNeighbourOnScreenThenStoresItOnTheNextTurn) {
    struct Case {
        const char* name;
        std::size_t lines;
        std::string removed;
        std::string expected;
    };
    const Case cases[] = {
        {"first of three", 3, "B0", "B1"},
        {"middle of three", 3, "B1", "B2"},
        {"last of three", 3, "B2", "B1"},
        {"only line", 1, "B0", "L1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_useCase->draft = draftOf(c.lines);
        // Sets the fake's line counter, so that the line added in the last case is named L1
        // whatever the earlier rounds did.
        m_useCase->nextLine = 1;
        m_useCase->selectedBets.clear();
        m_tracking->calls.clear();
        m_view.clearCalls();
        // Mapped before the removal, so the presenter receives the screen with the removed line
        // still on it and can find its neighbour.
        const auto screen = TombraSportsPlayGridPresentationMapping::map(*m_useCase->draft);
        m_presenter->remove(c.removed, kDraw, screen);
        ASSERT_TRUE(m_view.lastOf<Update>());
        EXPECT_EQ(m_view.lastOf<Update>()->data.selectedBetId, c.expected);
        // Shown first, stored on the next turn of the main queue.
        EXPECT_TRUE(m_useCase->selectedBets.empty());
        m_queue->runUntilIdle();
        EXPECT_EQ(m_useCase->selectedBets, std::vector<std::string>{c.expected});
        EXPECT_EQ(m_tracking->calls, std::vector<std::string>{"gridClick(supprimer)"});
    }
    // A line the screen's record does not hold changes the store, not the screen.
    m_useCase->draft = draftOf(2);
    m_view.clearCalls();
    m_tracking->calls.clear();
    // The screen passed in knows only B0 while the store holds B0 and B1. The store drops to one
    // line, but nothing is shown or tracked.
    m_presenter->remove("B1", kDraw, TombraSportsPlayGridPresentationMapping::map(draftOf(1)));
    EXPECT_TRUE(m_view.calls().empty());
    EXPECT_TRUE(m_tracking->calls.empty());
    EXPECT_EQ(m_useCase->draft->bets.size(), 1u);
}

TEST_F(TombraSportsPlayGridPresenterTest, NewLineAndSelection_ShowTheChosenLine) {
    m_useCase->draft = draftOf(1);
    m_presenter->showNewBet(m_useCase->addBet(kDraw), kDraw);
    EXPECT_EQ(m_view.lastOf<Update>()->data.selectedBetId, "L1");
    m_queue->runUntilIdle();
    EXPECT_EQ(m_useCase->selectedBets, std::vector<std::string>{"L1"});

    // Unlike showNewBet, select stores at once: the check two lines down passes without running
    // the queue.
    m_presenter->select("B0", kDraw, m_view.lastOf<Update>()->data);
    EXPECT_EQ(m_view.lastOf<Select>()->data.selectedBetId, "B0");
    EXPECT_EQ(m_useCase->selectedBets.back(), "B0");
}

// A pick on the new line before its choice is stored keeps that line on screen, and a line
// chosen meanwhile is not overwritten by the late store.
TEST_F(TombraSportsPlayGridPresenterTest, APickBeforeTheNewLineIsStored_StaysOnTheNewLine) {
    m_useCase->draft = draftOf(1);
    m_presenter->showNewBet(m_useCase->addBet(kDraw), kDraw);
    // The stored choice is still the earlier one at this point. A presenter that took the
    // selection from the store alone would jump back to B0 on this pick.
    m_presenter->toggle(1, "L1", "1", kDraw);
    EXPECT_EQ(m_view.lastOf<Update>()->data.selectedBetId, "L1");
    m_queue->runUntilIdle();
    EXPECT_EQ(m_useCase->selectedBets, std::vector<std::string>{"L1"});

    m_presenter->showNewBet(m_useCase->addBet(kDraw), kDraw);
    m_presenter->select("B0", kDraw, m_view.lastOf<Update>()->data);
    // The store of the second new line is still queued when B0 is chosen. Had it gone through, the
    // last stored id would be that new line and not B0.
    m_queue->runUntilIdle();
    EXPECT_EQ(m_useCase->selectedBets.back(), "B0");
    // A further pick stays on B0, so the presenter no longer holds on to the new line that was
    // waiting.
    m_presenter->toggle(1, "B0", "N", kDraw);
    EXPECT_EQ(m_view.lastOf<Update>()->data.selectedBetId, "B0");
}

TEST_F(TombraSportsPlayGridPresenterTest, QuickPick_ShowsTheLoaderAnswersAfterItAndDropsLateAnswers) {
    auto filled = draftOf(1);
    filled.bets[0].events.insert_or_assign(1, TombraSportsEventBet::outcomes({"N"}));
    // The stored draft has no picks, so the picked outcome seen after the answer must come from
    // the draft carried by the answer.
    m_useCase->draft = draftOf(1);

    m_presenter->gamblingQuickPick("B0", kDraw);
    EXPECT_TRUE(m_view.lastOf<ShowLoader>());
    // The test plays the use case and answers the latest request. No queue is run before the
    // checks, so the loader goes and the result shows within this same call.
    m_useCase->pendingQuickPicks.back()(TombraSportsPlayGridUseCaseProtocol::QuickPickResult::success(filled));
    EXPECT_TRUE(m_view.lastOf<DismissLoader>());
    EXPECT_TRUE(eventRowSelected(m_view.lastOf<Update>()->data));

    // The not-enough-wagers answer has its own message.
    m_presenter->securedQuickPick("B0", kDraw);
    m_useCase->pendingQuickPicks.back()(
        TombraSportsPlayGridUseCaseProtocol::QuickPickResult::failure(TombraSportsQuickPickDomainError::notEnoughWagers));
    EXPECT_EQ(m_view.lastOf<ErrorAlert>()->message, R::string::tombraSports::tombrasportsQuickPickErrorNotEnoughWagers());

    // After the player left (view detached), the answer is dropped.
    m_presenter->weightedQuickPick("B0", kDraw, TombraSportsQuickPickModeWeight::twoDoubles);
    m_presenter->detachView();
    // Drops the loader call made by the request itself, so that a call found afterwards could only
    // come from the late answer.
    m_view.clearCalls();
    m_useCase->pendingQuickPicks.back()(TombraSportsPlayGridUseCaseProtocol::QuickPickResult::success(filled));
    EXPECT_TRUE(m_view.calls().empty());
    EXPECT_EQ(m_useCase->quickPickModes.back(), TombraSportsQuickPickMode::weighted(TombraSportsQuickPickModeWeight::twoDoubles));
    // Three picks were asked for but two are tracked: the weighted click is recorded when its
    // button opens the chooser, not when a weight is applied.
    EXPECT_EQ(m_tracking->calls, (std::vector<std::string>{"quickPickClick(gambling)", "quickPickClick(secured)"}));
}

// Opening the chooser asks the use case for nothing. The list of pending picks is still empty at
// the end, after both the opening and the refresh without a weight.
TEST_F(TombraSportsPlayGridPresenterTest, WeightedButton_TracksClickThenPageBeforeTheChooser) {
    m_presenter->showQuickPickWeight("B0", TombraSportsQuickPickModeWeight::oneTriple);
    EXPECT_EQ(m_tracking->calls, (std::vector<std::string>{"quickPickClick(weighted)", "quickPickWeightPage"}));
    EXPECT_EQ(m_view.lastOf<WeightChooser>()->weight, TombraSportsQuickPickModeWeight::oneTriple);
    // A refresh without a current weight only tracks.
    m_presenter->refreshWeightedQuickPick("B0", kDraw, std::nullopt);
    EXPECT_TRUE(m_useCase->pendingQuickPicks.empty());
    EXPECT_EQ(m_tracking->calls.back(), "quickPickClick(refresh_flash_quindo)");
}

// Success leads to the player's codes. Each failure shows its own message, and its alert action
// decides whether the player leaves the screen. The click is tracked once in each round, whatever
// the outcome.
TEST_F(TombraSportsPlayGridPresenterTest, Validate_SendsActifAfterEachOutcome) {
    using Result = TombraSportsPlayGridUseCaseProtocol::ValidationResult;
    struct Case {
        const char* name;
        Result result;
        bool toCodes;
        std::string message;
    };
    const Case cases[] = {
        {"success", Result::success(platform::Unit{}), true, ""},
        {"expired", Result::failure(TombraSportsGridValidationError::expired), false,
         R::string::tombraSports::tombrasportsGridErrorExpired()},
        {"cancelled", Result::failure(TombraSportsGridValidationError::cancelled), false,
         R::string::tombraSports::tombrasportsGridErrorCancelled()},
        {"technical", Result::failure(TombraSportsGridValidationError::technical), false,
         R::string::tombraSports::tombrasportsQuickPickErrorTechnical()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_coordinator->destinations.clear();
        m_coordinator->pops = 0;
        m_tracking->calls.clear();
        m_view.clearCalls();
        // The fake answers with this prepared result, and the checks follow without running the
        // queue, so the outcome is handled within validateGrid.
        m_useCase->validation = c.result;
        m_presenter->validateGrid(kDraw);
        EXPECT_EQ(m_tracking->calls, std::vector<std::string>{"validateClick"});
        if (c.toCodes) {
            EXPECT_EQ(m_coordinator->destinations,
                      std::vector<TombraSportsCoordinatorDestination>{
                          TombraSportsDestination::Demat{DematDestination::MyQrCodes{}}});
            continue;
        }
        const auto alert = m_view.lastOf<ErrorAlert>();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message, c.message);
        // An alert may come without an action, and calling an empty std::function would throw.
        if (alert->action) alert->action();
        // Only a grid that is gone sends the player back to the list.
        EXPECT_EQ(m_coordinator->pops, c.result.error() == TombraSportsGridValidationError::technical ? 0 : 1);
    }
}

}  // namespace
}  // namespace quorva::test
