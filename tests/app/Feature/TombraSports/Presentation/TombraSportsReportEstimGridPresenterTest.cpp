#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridPresenter.h"

#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"
#include "tests/Support/RecordingView.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// One struct per kind of view call: its type is the key by which lastOf finds the latest call, so
// two kinds sharing a struct could not be told apart.
struct Draft {
    TombraSportsReportEstimGridDraftUIModel draft;
};
struct Header {
    std::string title;
};
struct PlayButton {
    bool isHidden;
    bool isEnabled;
    int inset;
};
struct Loader {};
struct Reports {
    std::vector<TombraSportsReportUIModel> reports;
};
struct Alert {
    std::string title;
    std::string message;
    // Kept so that a test can press the alert's main button after the alert was recorded.
    std::function<void()> primary;
};

// The navigation header and the loader's dismissal leave no record, so an empty call list says
// nothing about those two.
class RecordingEstimView final : public TombraSportsReportEstimGridViewProtocol,
                                 public RecordingView<Draft, Header, PlayButton, Loader, Reports, Alert> {
public:
    void showDraft(const TombraSportsReportEstimGridDraftUIModel& draft) override { record(Draft{draft}); }
    void setHeader(const std::string& title, const std::string&) override { record(Header{title}); }
    void setPlayButton(bool isHidden, bool isEnabled, int inset) override { record(PlayButton{isHidden, isEnabled, inset}); }
    void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel&) override {}
    void showLoader() override {
        loader = true;
        record(Loader{});
    }
    bool isShowingLoader() const override { return loader; }
    // The completion runs before this returns, with the flag already lowered, so whatever the
    // presenter put off until the loader is gone can be checked on the test's next line.
    void dismissLoader(std::function<void()> completion) override {
        loader = false;
        completion();
    }
    void showReports(const std::vector<TombraSportsReportUIModel>& reports) override { record(Reports{reports}); }
    void showErrorAlert(const std::string& title, const std::string& message, const std::string&, std::function<void()> primary,
                        const std::optional<std::string>&) override {
        record(Alert{title, message, std::move(primary)});
    }
    bool loader = false;
};

class FakeEstimUseCase final : public TombraSportsReportEstimGridUseCaseProtocol {
public:
    // Unset until a test assigns it, which is how a grid without a draft is played.
    std::optional<TombraSportsReportEstimDraftDomainModel> draft;
    // Completions in request order. Nothing is removed after it is run, so back() is the newest
    // request and an empty list means no estimate was ever asked for.
    std::vector<EstimateCompletion> pending;
    CopyResult copy = CopyResult::failure(TombraSportsReportEstimPlayGridDomainError::notFound);

    std::optional<TombraSportsReportEstimDraftDomainModel> getDraft(std::int64_t) override { return draft; }
    // Returns the draft as it stands: toggling changes nothing in this fake.
    std::optional<TombraSportsReportEstimDraftDomainModel> toggleOutcome(std::int64_t, std::int64_t, const std::string&) override {
        return draft;
    }
    void estimate(std::int64_t, EstimateCompletion completion) override { pending.push_back(std::move(completion)); }
    CopyResult copyToPlayGrid(std::int64_t) override { return copy; }
    std::map<std::int64_t, TombraSportsEventBet> getEvents(std::int64_t, const TombraSportsGridDataModel&) override { return {}; }
    void removeDraft(std::int64_t) override {}
};

class RecordingCoordinator final : public TombraSportsCoordinatorProtocol {
public:
    void navigate(const TombraSportsCoordinatorDestination& destination) override { destinations.push_back(destination); }
    void popToRoot(bool) override {}
    std::vector<TombraSportsCoordinatorDestination> destinations;
};

// Builds a grid with one event and three outcomes. Only the status and the validity vary, so a
// difference between two cases comes from one of them.
TombraSportsReportEstimDraftDomainModel draftOf(TombraSportsGridStatusDomainModel status, bool isValid) {
    TombraSportsReportEstimDraftDomainModel draft;
    draft.grid.status = status;
    draft.grid.type.deeplink = "tombrafoot7";
    // Makes the list exist with one default event, which the at(0) calls below depend on.
    draft.grid.events.emplace(1);
    draft.grid.events->at(0).eventId = 5;
    draft.grid.events->at(0).outcomes = {{1, "1", 40}, {2, "N", 30}, {3, "2", 30}};
    draft.isValid = isValid;
    return draft;
}

class TombraSportsReportEstimGridPresenterTest : public ::testing::Test {
protected:
    // The body runs once all members are built, so the view and the coordinator exist here
    // although they are declared after the presenter.
    TombraSportsReportEstimGridPresenterTest() {
        m_presenter->attachView(&m_view);
        m_presenter->setCoordinator(m_coordinator);
    }
    // The use case and the tracker must stay declared above the presenter: its initialiser passes
    // them on, and members are built in declaration order.
    std::shared_ptr<FakeEstimUseCase> m_useCase = std::make_shared<FakeEstimUseCase>();
    std::shared_ptr<RecordingTombraSportsTrackingRepository> m_tracking =
        std::make_shared<RecordingTombraSportsTrackingRepository>();
    std::shared_ptr<TombraSportsReportEstimGridPresenter> m_presenter =
        std::make_shared<TombraSportsReportEstimGridPresenter>(m_useCase, m_tracking);
    std::shared_ptr<RecordingCoordinator> m_coordinator = std::make_shared<RecordingCoordinator>();
    RecordingEstimView m_view;
};

TEST_F(TombraSportsReportEstimGridPresenterTest, Load_OpenAndOtherGridsGetTheirTitlePlayButtonAndPageName) {
    struct Case {
        TombraSportsGridStatusDomainModel status;
        std::string title;
        bool hidden;
        // Goes with the button: 48 while it is shown, 0 when it is hidden.
        int inset;
        std::string page;
    };
    const Case cases[] = {
        {TombraSportsGridStatusDomainModel::open, R::string::tombraSports::tombrasportsReportEstimatorOpenTitle(), false, 48,
         "reportEstimatorGridPage(tombrafoot7,rapports_en_direct)"},
        {TombraSportsGridStatusDomainModel::resulted, R::string::tombraSports::tombrasportsReportEstimatorPendingTitle(), true, 0,
         "reportEstimatorGridPage(tombrafoot7,grilles_deja_jouees)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Without clearing, the second case would find two page names in the tracker and could
        // read the first case's view calls.
        m_view.clearCalls();
        m_tracking->calls.clear();
        m_useCase->draft = draftOf(c.status, true);
        m_presenter->loadGrid(1);
        EXPECT_EQ(m_view.lastOf<Header>()->title, c.title);
        EXPECT_EQ(m_view.lastOf<PlayButton>()->isHidden, c.hidden);
        EXPECT_EQ(m_view.lastOf<PlayButton>()->inset, c.inset);
        EXPECT_EQ(m_tracking->calls, std::vector<std::string>{c.page});
        // The open grid's players' shares show under its rows.
        EXPECT_EQ(m_view.lastOf<Draft>()->draft.rows.size(), c.status == TombraSportsGridStatusDomainModel::open ? 2u : 1u);
    }
}

TEST_F(TombraSportsReportEstimGridPresenterTest, Estimate_NamesEstimerFirstActualiserOnceAnAnswerWasShown) {
    // An invalid draft stops at the alert: no click is tracked and no completion reaches the fake.
    m_useCase->draft = draftOf(TombraSportsGridStatusDomainModel::open, false);
    m_presenter->estimate(1, std::nullopt);
    EXPECT_EQ(m_view.lastOf<Alert>()->message, R::string::tombraSports::tombrasportsReportEstimatorErrorFillBody());
    EXPECT_TRUE(m_tracking->calls.empty()) << "an incomplete grid is neither tracked nor sent";
    EXPECT_TRUE(m_useCase->pending.empty());

    m_useCase->draft = draftOf(TombraSportsGridStatusDomainModel::open, true);
    m_presenter->estimate(1, std::nullopt);
    // Even a default, empty answer has to reach showReports, since the next call passes on the
    // reports recorded here.
    m_useCase->pending.back()(TombraSportsReportEstimGridUseCaseProtocol::EstimateResult::success({}));
    ASSERT_TRUE(m_view.lastOf<Reports>());
    // The first valid call passed no earlier reports and is tracked as "estimate"; this one passes
    // those on screen and is tracked as "refresh".
    m_presenter->estimate(1, m_view.lastOf<Reports>()->reports);
    m_presenter->detachView();
    // Cleared after detaching and before the answer runs, so what the request itself showed is not
    // mistaken for a late update.
    m_view.clearCalls();
    m_useCase->pending.back()(TombraSportsReportEstimGridUseCaseProtocol::EstimateResult::success({}));
    EXPECT_TRUE(m_view.calls().empty()) << "an answer after the screen left is dropped";
    // The tracker was not cleared in this test, so two entries also prove that the invalid attempt
    // added none.
    EXPECT_EQ(m_tracking->calls, (std::vector<std::string>{"estimateClick(estimate,rapports_en_direct)",
                                                           "estimateClick(refresh,rapports_en_direct)"}));
}

TEST_F(TombraSportsReportEstimGridPresenterTest, Reports_FormatAmountsWinnersAndIndicators) {
    // Each row gives correct picks, events, winners and amount. The amounts lie around the limit:
    // 0.01, 0.0 and a missing one become "- -", while 0.02 is already formatted.
    const std::vector<TombraSportsReportEstimDomainModel> rows{
        {7, 7, 3, 1234.5}, {6, 7, std::nullopt, 0.01}, {5, 7, 9, 0.02}, {4, 7, 1, std::nullopt}, {3, 7, 2, 0.0}};
    const auto reports = TombraSportsReportEstimGridPresenter::reports(rows);
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[0].report, R::string::tombraSports::tombrasportsReportEstimatorReportsReportValue(7, 7));
    // A missing winners count is shown as zero, unlike a missing amount.
    EXPECT_EQ(reports[1].winners, "0");
    // Row 2 is left out, so amounts[2] is the fourth row and amounts[3] the fifth.
    const std::vector<std::string> amounts{reports[0].amount, reports[1].amount, reports[3].amount, reports[4].amount};
    EXPECT_NE(amounts[0], "- -");
    EXPECT_EQ(amounts[1], "- -");
    EXPECT_NE(reports[2].amount, "- -");
    EXPECT_EQ(amounts[2], "- -");
    EXPECT_EQ(amounts[3], "- -");
    // The fade covers four ranks; the fifth is back at full opacity.
    const std::vector<float> opacities{1.0F, 0.8F, 0.6F, 0.5F, 1.0F};
    for (std::size_t i = 0; i < reports.size(); ++i) EXPECT_FLOAT_EQ(reports[i].indicatorOpacity, opacities[i]);
}

TEST_F(TombraSportsReportEstimGridPresenterTest, PlayGrid_OpensThePlayGridOrOffersItWhenTheLinesAreFull) {
    auto copied = TombraSportsDraftDomainModel{};
    copied.grid.type.deeplink = "tombrafoot7";
    m_useCase->copy = TombraSportsReportEstimGridUseCaseProtocol::CopyResult::success(copied);
    // No draft is set yet, and the click is still tracked: it is the first of the two entries
    // expected at the end.
    m_presenter->playGrid(1);
    const std::vector<TombraSportsCoordinatorDestination> toGrid{
        TombraSportsDestination::OpenGridsDetails{std::string("tombrafoot7")}};
    EXPECT_EQ(m_coordinator->destinations, toGrid);

    m_coordinator->destinations.clear();
    // The failed copy brings no grid with it. This draft has the same deeplink as the copied one,
    // so toGrid serves both halves of the test.
    m_useCase->draft = draftOf(TombraSportsGridStatusDomainModel::open, true);
    m_useCase->copy = TombraSportsReportEstimGridUseCaseProtocol::CopyResult::failure(
        TombraSportsReportEstimPlayGridDomainError::maxBetsReached);
    m_presenter->playGrid(1);
    const auto alert = m_view.lastOf<Alert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, R::string::tombraSports::tombrasportsReportEstimatorErrorMaxBetsReachedTitle());
    EXPECT_TRUE(m_coordinator->destinations.empty());
    // With the lines full, the presenter goes nowhere by itself; pressing the alert's button is
    // what opens the play grid.
    alert->primary();
    EXPECT_EQ(m_coordinator->destinations, toGrid);
    EXPECT_EQ(m_tracking->calls, (std::vector<std::string>{"playThisGridClick(rapports_en_direct)",
                                                           "playThisGridClick(rapports_en_direct)"}));
}

}  // namespace
}  // namespace quorva::test
