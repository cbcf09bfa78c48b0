// The scanner's presenter: one check at a time, the result after the loading pop-in, the
// camera back two seconds after each answer.
#include "app/Feature/Scan/Presentation/ScanPresenter.h"

#include "app/Feature/Scan/Data/WagerDataModel.h"
#include "app/Utils/Resources/R.h"
#include "platform/concurrency/ManualQueue.h"
#include "tests/app/Feature/Scan/Presentation/ScanFakes.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;
using Kind = ScannedWagerStatus::Kind;

// Writes every call into one list, so tests can check the order between camera, loading and
// pop-in. The end of the loading animation is left to the test, which makes the moment between
// hiding the loading and showing the result visible.
class RecordingScanView final : public ScanViewProtocol {
public:
    void startCaptureSession() override { calls.push_back("start"); }
    void stopCaptureSession() override { calls.push_back("stop"); }
    void showLoading() override {
        calls.push_back("showLoading");
        loading = true;
    }
    void hideLoading(std::function<void()> completion) override {
        calls.push_back("hideLoading");
        // With no loading on screen nothing is dismissed, and the completion is dropped instead of
        // kept. A presenter that waits for it would never go on, so hiding must follow a
        // showLoading.
        if (!loading) return;
        loading = false;
        // The dismissal animation ends later.
        if (completion) dismissals.push_back(std::move(completion));
    }
    void showPopin(const ScanPopinUIModel& model) override {
        calls.push_back("showPopin");
        popins.push_back(model);
    }
    void hidePopin(bool animated) override { calls.push_back(animated ? "hidePopin animated" : "hidePopin"); }
    void showErrorAlert(const std::string& title, const std::string& message, const std::string&,
                        std::function<void()> primaryAction) override {
        calls.push_back("alert " + title + ": " + message);
        alertAction = std::move(primaryAction);
    }
    // Takes the whole list away before running it: a completion that hides another loading adds to
    // a fresh list, not to the one being walked.
    void finishDismissals() {
        auto pending = std::move(dismissals);
        for (auto& completion : pending) completion();
    }

    std::vector<std::string> calls;
    std::vector<ScanPopinUIModel> popins;
    std::vector<std::function<void()>> dismissals;
    std::function<void()> alertAction;
    bool loading = false;
};

struct ScanPresenterTest : ::testing::Test {
    std::shared_ptr<platform::ManualQueue> queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<PendingScanUseCase> useCase = std::make_shared<PendingScanUseCase>();
    std::shared_ptr<RecordingScanTracking> tracking = std::make_shared<RecordingScanTracking>();
    std::shared_ptr<RecordingScanView> view = std::make_shared<RecordingScanView>();
    std::shared_ptr<RecordingScanCoordinator> coordinator = std::make_shared<RecordingScanCoordinator>();
    std::shared_ptr<ScanPresenter> presenter = std::make_shared<ScanPresenter>(useCase, queue, tracking);

    // The appearance already leaves a "start" in the view's calls and a "scanner" in the hits. The
    // lists compared in the tests therefore begin with these two.
    void SetUp() override {
        presenter->setView(view);
        presenter->setCoordinator(coordinator);
        presenter->onViewWillAppear();
    }
    void scan(const std::string& text) {
        presenter->onDataMatrixFound(text);
        queue->runUntilIdle();
    }
    // Follows an answer through its three stages: the use case completes, the queue carries the
    // status to the presenter, which hides the loading, and the end of that animation lets the
    // pop-in appear. Leaving out the last step would stop at "hideLoading".
    void answer(ScannedWagerStatus status) {
        useCase->answer(status);
        queue->runUntilIdle();
        view->finishDismissals();
    }
};

TEST_F(ScanPresenterTest, ShowsTheResultOnceTheLoadingIsGoneAndRestartsTheCameraTwoSecondsLater) {
    scan("1;2;3;4;5;6;7");
    answer(ScannedWagerStatus::win(1250));

    // "start" comes from SetUp. The scan then stops the camera and clears an older pop-in before
    // the loading shows, and the answer brings the last two.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"start", "stop", "hidePopin", "showLoading", "hideLoading", "showPopin"}));
    ASSERT_EQ(view->popins.size(), 1u);
    EXPECT_EQ(view->popins[0].style, ScanPopinStyle::win);
    EXPECT_EQ(view->popins[0].body, R::string::scan::popinBodyWinWithGain());
    // 1250 cents become 12 euros and 50 cents, with a decimal comma and a no-break space before
    // the sign.
    EXPECT_EQ(view->popins[0].amount, std::optional<std::string>("12,50\u00a0€"));
    EXPECT_EQ(tracking->hits, (std::vector<std::string>{"scanner", "wager win(winningsInCents: 1250)"}));

    // Tests both sides of the delay: nothing has happened 1999 ms after the answer, and one more
    // millisecond brings the camera back.
    queue->advance(1999ms);
    EXPECT_EQ(view->calls.back(), "showPopin");
    queue->advance(1ms);
    EXPECT_EQ(view->calls.back(), "start");
}

// Frames 100 ms apart, written one character each: 'A' or 'B' shows that ticket, '.' a frame
// without a code; '!' is the answer to the check running, '|' the scanner left and opened again.
TEST(ScanPresenterFrames, ATicketIsCheckedOnceWhileItStaysInFrame) {
    const std::string a = "1;2;3;4;5;6;7";
    const std::string b = "9;9;9;9;9;9;9";
    struct Case {
        const char* name;
        std::string frames;
        std::vector<std::string> checked;
    };
    // Nine dots are 900 ms without a code and eleven are 1100 ms, on either side of the second
    // after which a ticket counts as gone. In "AAB!" the B falls within A's check and is lost, not
    // queued. In "A!AAB!BBA!" the first ticket is checked again after only three frames of B, so
    // another ticket makes the presenter forget the previous one without waiting for that second.
    const std::vector<Case> cases = {
        {"held in frame for 20 seconds after its answer", "A!" + std::string(200, 'A'), {a}},
        {"codes while a check runs", "AAB!", {a}},
        {"missed by the camera for less than a second", "A!AAAA.........AAAA", {a}},
        {"gone for a second, then back", "A!AA" + std::string(11, '.') + "AA", {a, a}},
        {"another ticket, then the first again", "A!AAB!BBA!", {a, b, a}},
        {"the scanner opened again", "A!AA|AA", {a, a}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto queue = std::make_shared<platform::ManualQueue>();
        const auto useCase = std::make_shared<PendingScanUseCase>();
        const auto view = std::make_shared<RecordingScanView>();
        const auto presenter = std::make_shared<ScanPresenter>(useCase, queue, std::make_shared<RecordingScanTracking>());
        presenter->setView(view);
        presenter->onViewWillAppear();
        // Frames go straight to the presenter, whether or not it has told the view to stop the
        // camera. It must turn down repeated codes by itself and cannot rely on a stopped camera
        // to hold them back.
        for (const char step : c.frames) {
            if (step == '!') {
                useCase->answer(ScannedWagerStatus::of(Kind::lose));
                queue->runUntilIdle();
                view->finishDismissals();
                // An answer takes no frame time, so the gaps in a row depend on its letters and
                // dots alone.
                continue;
            }
            if (step == '|') {
                presenter->onViewDidDisappear();
                presenter->setView(view);
                presenter->onViewWillAppear();
                // No time passes here either: the second check in "A!AA|AA" comes from leaving and
                // opening the scanner, not from a gap between frames.
                continue;
            }
            if (step == '.') {
                presenter->onNoDataMatrixFound();
            } else {
                presenter->onDataMatrixFound(step == 'A' ? a : b);
            }
            // Moves the clock by one frame and runs what falls due, including the camera's return
            // two seconds after an answer.
            queue->advance(100ms);
        }
        EXPECT_EQ(useCase->texts, c.checked);
    }
}

TEST_F(ScanPresenterTest, AnswersLandingWhileTheScannerIsCoveredShowNothingAndLeaveNoLoadingBehind) {
    scan("1;2;3;4;5;6;7");
    presenter->onViewDidDisappear();
    // Leaving takes the loading down at once, although the check is still open; otherwise it would
    // still be there when the scanner comes back.
    EXPECT_FALSE(view->loading);
    // Clears what scanning and leaving have recorded, so that any entry found later was caused by
    // the late answer.
    view->calls.clear();

    answer(ScannedWagerStatus::of(Kind::ongoing));
    // Lets the restart delay pass as well, since a camera started behind another screen would show
    // up only then.
    queue->advance(ScanPresenter::kRestartDelay);
    EXPECT_TRUE(view->calls.empty());
    // The answer is hidden from the player but still tracked.
    EXPECT_EQ(tracking->hits.back(), "wager ongoing");
}

TEST_F(ScanPresenterTest, ACameraFailureShowsTheAlertWhoseButtonLeavesTheScanner) {
    presenter->onCaptureFailed();
    EXPECT_EQ(view->calls.back(),
              "alert " + R::string::scan::captureFailedTitle() + ": " + R::string::scan::captureFailedBody());
    // Tracking receives the same body text as the alert, without the title.
    EXPECT_EQ(tracking->hits.back(), "error " + R::string::scan::captureFailedBody());
    // The coordinator is called only once the button's action runs, so the alert does not close
    // the scanner by itself.
    view->alertAction();
    EXPECT_EQ(coordinator->calls, std::vector<std::string>{"close"});
}

TEST_F(ScanPresenterTest, AnAbandonedPictureChoiceLeavesTheScannerWithoutAMessage) {
    // SetUp has already filled both lists, so the test compares their sizes before and after
    // instead of expecting them empty.
    const auto hits = tracking->hits.size();
    const auto calls = view->calls.size();
    presenter->onCaptureCancelled();
    EXPECT_EQ(view->calls.size(), calls);
    EXPECT_EQ(tracking->hits.size(), hits);
    EXPECT_EQ(coordinator->calls, std::vector<std::string>{"close"});
}

TEST(ScanPopinUIModel, GivesEachStatusItsLookTextAndAmount) {
    struct Case {
        ScannedWagerStatus status;
        ScanPopinStyle style;
        std::string body;
        std::optional<std::string> amount;
    };
    namespace scan = R::string::scan;
    // Whole euros lose their decimals, so 1200 gives "12" where 1250 gives "12,50". The largest
    // amount ends in 99 cents, and taking 98 away leaves 1, which must be written "01". Amounts of
    // 0 and 1 cent are shown as "- -", still a text, whereas winWithNoGain has the same win style
    // but no amount at all.
    const std::vector<Case> cases = {
        {ScannedWagerStatus::win(1250), ScanPopinStyle::win, scan::popinBodyWinWithGain(), "12,50\u00a0€"},
        {ScannedWagerStatus::win(1200), ScanPopinStyle::win, scan::popinBodyWinWithGain(), "12\u00a0€"},
        // The most an answer may name is still shown to the cent.
        {ScannedWagerStatus::win(WagerDataModel::kMaxWinningsCents), ScanPopinStyle::win, scan::popinBodyWinWithGain(),
         "9 999 999 999 999,99\u00a0€"},
        {ScannedWagerStatus::win(WagerDataModel::kMaxWinningsCents - 98), ScanPopinStyle::win,
         scan::popinBodyWinWithGain(), "9 999 999 999 999,01\u00a0€"},
        {ScannedWagerStatus::win(1), ScanPopinStyle::win, scan::popinBodyWinWithGain(), "- -"},
        {ScannedWagerStatus::win(0), ScanPopinStyle::win, scan::popinBodyWinWithGain(), "- -"},
        {ScannedWagerStatus::of(Kind::winWithNoGain), ScanPopinStyle::win, scan::popinBodyWinNoGain(), std::nullopt},
        {ScannedWagerStatus::of(Kind::lose), ScanPopinStyle::lose, scan::popinBodyLose(), std::nullopt},
        {ScannedWagerStatus::of(Kind::expired), ScanPopinStyle::warning, scan::popinBodyExpired(), std::nullopt},
        {ScannedWagerStatus::of(Kind::canceled), ScanPopinStyle::warning, scan::popinBodyCanceled(), std::nullopt},
        {ScannedWagerStatus::of(Kind::ongoing), ScanPopinStyle::ongoing, scan::popinBodyOngoing(), std::nullopt},
        {ScannedWagerStatus::of(Kind::wrongTicket), ScanPopinStyle::warning, scan::popinBodyWrongTicket(), std::nullopt},
        {ScannedWagerStatus::of(Kind::error), ScanPopinStyle::error, scan::popinBodyError(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.description());
        // Compares style, body and amount in one go; the trace names the status, since the rows
        // share this line.
        EXPECT_EQ(ScanPopinUIModel::make(c.status), (ScanPopinUIModel{c.style, c.body, c.amount}));
    }
    EXPECT_EQ(ScanPopinUIModel::title(ScanPopinStyle::error), scan::popinTitleError());
    // Error and warning keep separate styles but share a picture. The comparison is by characters,
    // so it does not matter whether both return the same pointer.
    EXPECT_STREQ(ScanPopinUIModel::picture(ScanPopinStyle::error), ScanPopinUIModel::picture(ScanPopinStyle::warning));
}

}  // namespace
}  // namespace quorva::test
