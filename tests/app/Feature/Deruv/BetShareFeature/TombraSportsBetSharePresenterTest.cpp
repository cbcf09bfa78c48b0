// The pool-game share screen's presenter: the best line and the win against the paying ranks,
// the ticket's texts, the screen and share hits, and the alert when no picture comes out.
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetSharePresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsMapping.h"

#include "app/Utils/Resources/R.h"
#include "tests/Support/RecordingView.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Clock = TombraSportsBetSharePresenter::Clock;
using Tracking = TombraSportsBetShareTrackingModel;
// One fixed instant and time zone serve the presenter and the expected values alike, so a model
// built in a test equals the one the presenter shows, whatever the machine's clock or zone.
const Clock kClock{platform::Date{} + std::chrono::hours(24 * 20600), "Europe/Paris"};

// Display, Screenshot and Alert stand for the three calls the view can receive. They are separate
// types because the recorder keeps its calls in a variant and the tests pick them out by type.
struct Display {
    TombraSportsBetShareUIModel model;
};
struct Screenshot {};
struct Alert {
    std::string title, message, button;
};

// Every view call becomes a record in arrival order and does nothing else. No picture is ever
// rendered here, so a failed rendering has to be announced to the presenter by hand.
class RecordingPoolShareView final : public TombraSportsBetShareViewProtocol,
                                     public RecordingView<Display, Screenshot, Alert> {
public:
    void display(const TombraSportsBetShareUIModel& model) override { record(Display{model}); }
    void shareScreenshot() override { record(Screenshot{}); }
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& button) override {
        record(Alert{title, message, button});
    }
};

class StoredSlips final : public BetShareUseCaseProtocol {
public:
    // Starts empty, which is the missing-slip case; a test assigns it to change what the next load
    // finds.
    std::optional<BaseValidatedBetSlipDomainModel> slip;
    std::optional<BaseValidatedBetSlipDomainModel> getValidatedBetSlip(const std::string& id, const BetSlipType&) override {
        // Only the id is compared, the type is ignored. An odds slip stored under "pool" is
        // therefore handed out even when a pool-game slip is asked for, which leaves the rejection
        // to the presenter.
        return slip && slip->id() == id ? slip : std::nullopt;
    }
    // Answers false and drops the completion without calling it, as these tests do not go through
    // validation.
    bool getBetSlipValidationStatus(const std::string&, const BetSlipType&, ValidationCompletion) override { return false; }
};

class RecordingTracking final : public BetShareTrackingUseCaseProtocol {
public:
    // Hits stay in call order, each with the name of its method, so one list tells a screen hit
    // from a share hit and shows both their number and their values.
    std::vector<std::pair<std::string, Tracking>> hits;
    // The odds hits are recorded too, with empty values: a call to the wrong family of methods
    // then shows up as an unexpected name instead of passing unnoticed.
    void trackBetShareScreen(const BetShareTrackingModel&) override { hits.emplace_back("odds screen", Tracking{}); }
    void trackBetShareShare(const BetShareTrackingModel&) override { hits.emplace_back("odds share", Tracking{}); }
    void trackTombraSportsBetShareScreen(const Tracking& tracking) override { hits.emplace_back("screen", tracking); }
    void trackTombraSportsBetShareShare(const Tracking& tracking) override { hits.emplace_back("share", tracking); }
};

// A resulted grid of `events` matches, each won by "1"; a line gets its first `count` picks right.
TombraSportsValidatedBetSlipDomainModel poolSlip(std::int64_t events, const std::vector<std::int64_t>& counts,
                                                 std::optional<std::vector<std::int64_t>> pronostics) {
    TombraSportsValidatedBetSlipDomainModel slip;
    slip.id = "pool";
    slip.summary.totalStake = 6;
    slip.resultedDate = kClock.now;
    slip.grid.type.id = 7;
    slip.grid.type.label = "Tombra Foot 15";
    slip.grid.type.deeplink = "tombrafoot15";
    slip.grid.pronostics = std::move(pronostics);
    // The event list is optional, so it is created even for zero matches; a grid without a list is
    // a different case, which a test obtains by resetting it.
    slip.grid.events.emplace();
    for (std::int64_t id = 1; id <= events; ++id) {
        TombraSportsEventDomainModel event;
        event.eventId = id;
        event.team1 = "Home " + std::to_string(id);
        event.team2 = "Away " + std::to_string(id);
        event.outcomes = {{1, "1", std::nullopt}, {2, "N", std::nullopt}, {3, "2", std::nullopt}};
        event.result = TombraSportsMarketResult::outcome("1", "1 - 0");
        slip.grid.events->push_back(event);
    }
    // The ids count from zero in the order of `counts`, so "line-1" is the second line. With no
    // counts the slip has no line at all.
    for (std::size_t line = 0; line < counts.size(); ++line) {
        TombraSportsBetSlipBetDomainModel bet;
        bet.id = "line-" + std::to_string(line);
        // With 7 matches and a count of 4, matches 1 to 4 are played "1" and are right, 5 to 7 are
        // played "2" and are wrong, which gives 4/7. A count of 0 makes every pick wrong.
        for (std::int64_t id = 1; id <= events; ++id) bet.events[id] = TombraSportsEventBet::outcomes({id <= counts[line] ? "1" : "2"});
        slip.tombraBets.push_back(bet);
    }
    return slip;
}

// A catch phrase is one line on a narrow ticket: its "!" never wraps away from the word before it.
TEST(BetShareCatchPhrases, KeepTheirExclamationMarkOnTheLineOfTheWordBefore) {
    const std::pair<const char*, std::string> phrases[] = {
        {"pool game lost", R::string::betShare::catchPhraseTombraSportsLost()},
        {"pool game won", R::string::betShare::catchPhraseTombraSportsWin()},
        {"in progress", R::string::betShare::catchPhraseInProgress()},
        {"win low", R::string::betShare::catchPhraseWinLow()},
        {"win medium", R::string::betShare::catchPhraseWinMedium()},
        {"win high", R::string::betShare::catchPhraseWinHigh()},
    };
    for (const auto& [name, text] : phrases) {
        SCOPED_TRACE(name);
        // Checked first, because a phrase without any "!" would pass the next check without
        // proving anything.
        ASSERT_NE(text.find('!'), std::string::npos) << text;
        // This rejects a plain space before any "!" in the phrase, while the next line asks for at
        // least one no-break space before it, so simply gluing the mark to the word does not pass
        // either.
        EXPECT_EQ(text.find(" !"), std::string::npos) << text;
        EXPECT_NE(text.find("\u00A0!"), std::string::npos) << text;
    }
}

TEST(TombraSportsBetShareUIModel, TheBestLineAndTheWinFollowTheLowestPayingRank) {
    struct Case {
        const char* name;
        std::int64_t events;
        std::vector<std::int64_t> counts;
        std::optional<std::vector<std::int64_t>> pronostics;
        TombraSportsBetShareStatus status;
        const char* title;
        const char* bestLine;
    };
    // The lowest rank listed is the threshold. Counts 11, 13, 13 against ranks 15, 14, 13 give a
    // best of 13, which reaches 13 and wins, and the tie goes to the earlier line, "line-1". A
    // best of 12 against the same ranks loses. With ranks absent or empty there is no threshold,
    // so even 0/7 counts as a win.
    const std::vector<Case> cases = {
        {"first of the highest counts", 15, {11, 13, 13}, std::vector<std::int64_t>{15, 14, 13}, TombraSportsBetShareStatus::win,
         "13/15", "line-1"},
        {"best count under the last rank", 15, {12, 9}, std::vector<std::int64_t>{15, 14, 13}, TombraSportsBetShareStatus::lost,
         "12/15", "line-0"},
        {"no ranks given", 7, {2}, std::nullopt, TombraSportsBetShareStatus::win, "2/7", "line-0"},
        {"empty ranks", 7, {0}, std::vector<std::int64_t>{}, TombraSportsBetShareStatus::win, "0/7", "line-0"},
        {"a later line wins", 8, {5, 8}, std::vector<std::int64_t>{8, 7}, TombraSportsBetShareStatus::win, "8/8", "line-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = TombraSportsBetSharePresenter::makeUIModel(poolSlip(c.events, c.counts, c.pronostics), kClock);
        // The model is optional, and the checks below dereference it, so a missing one has to end
        // the test here.
        ASSERT_TRUE(model);
        EXPECT_EQ(model->status, c.status);
        EXPECT_EQ(model->title, c.title);
        EXPECT_EQ(model->bet.betId, c.bestLine);
        // The hit's rank is the very text of the title, such as "13/15", and not a position among
        // the paying ranks.
        EXPECT_EQ(model->tracking.rank, model->title);
        const bool won = c.status == TombraSportsBetShareStatus::win;
        EXPECT_EQ(model->tracking.state, won ? Tracking::State::win : Tracking::State::lost);
        EXPECT_EQ(model->tracking.visual, won ? Tracking::Visual::win : Tracking::Visual::lost);
    }
}

TEST(TombraSportsBetShareUIModel, TheTicketNamesItsTypeAndCarriesTheGridRowsAndReports) {
    // One line with 2 of 3 right against a lowest rank of 2 is just enough to win; the title and
    // the hit's rank are both "2/3".
    auto slip = poolSlip(3, {2}, std::vector<std::int64_t>{3, 2});
    // Winner counts and payouts are filled in so that the reports have something to show; poolSlip
    // leaves both unset.
    slip.grid.gagnantes = std::vector<std::int64_t>{1, 20};
    slip.grid.rapports = std::vector<double>{100000, 500};
    const auto model = TombraSportsBetSharePresenter::makeUIModel(slip, kClock);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->id, "pool");
    EXPECT_EQ(model->titleCaption, R::string::betShare::tombraSportsTitleCaption());
    // The picture is named after the type's id, 7, whereas the identifier suffix two lines down
    // comes from its deeplink.
    EXPECT_EQ(model->pictoImageName, "TombraSports/WhitePictos/tombra_7");
    EXPECT_EQ(model->pictoAccessibilityLabel, "Tombra Foot 15");
    EXPECT_EQ(model->pictoAccessibilityIdentifierSuffix, "tombrafoot15");
    // The expected row comes from the shared mapping, called with the same slip, context and
    // clock. This checks that the presenter hands over the right line and context, not what the
    // mapping itself produces.
    EXPECT_EQ(model->bet, TombraSportsMyBetsPresentationMapping::mapBet(slip.tombraBets[0], slip,
                                                                        TombraSportsGridRowsContext::betShare, kClock));
    EXPECT_EQ(model->reports, TombraSportsReportsMapping::reports(slip.grid));
    // Without this the comparison above would also hold between two empty lists.
    EXPECT_FALSE(model->reports.empty());
    // The 6 is the total stake set by poolSlip.
    EXPECT_EQ(model->tracking, (Tracking{Tracking::State::win, Tracking::Visual::win, "tombrafoot15", 6, "2/3"}));

    // Nothing to draw without a line or without the grid's matches.
    EXPECT_FALSE(TombraSportsBetSharePresenter::makeUIModel(poolSlip(3, {}, std::nullopt), kClock));
    // Works on a copy, so the only difference from the slip accepted above is the absent event
    // list.
    auto noEvents = slip;
    noEvents.grid.events.reset();
    EXPECT_FALSE(TombraSportsBetSharePresenter::makeUIModel(noEvents, kClock));
}

// The slip store and the tracking are declared before the presenter because its initializer uses
// them. Each test gets its own fixture, so the recordings start empty.
struct TombraSportsBetSharePresenterTest : ::testing::Test {
    std::shared_ptr<StoredSlips> slips = std::make_shared<StoredSlips>();
    std::shared_ptr<RecordingTracking> tracking = std::make_shared<RecordingTracking>();
    std::shared_ptr<TombraSportsBetSharePresenter> presenter =
        std::make_shared<TombraSportsBetSharePresenter>(slips, tracking, [] { return kClock; });
    std::shared_ptr<RecordingPoolShareView> view = std::make_shared<RecordingPoolShareView>();
    const BetSlipType type = BetSlipType::tombraSport("tombrafoot15");
    void SetUp() override { presenter->setView(view); }
};

TEST_F(TombraSportsBetSharePresenterTest, LoadShowsTheTicketThenRecordsTheScreen_AndSkipsWhatCannotBeDrawn) {
    // Missing, another kind of slip, a slip without lines: nothing shown, nothing recorded.
    presenter->load("pool", type);
    OddsBettingValidatedBetSlipDomainModel odds;
    odds.id = "pool";
    // Same id as the one requested, so the store does return this slip and its kind is the only
    // reason left to show nothing.
    slips->slip = BaseValidatedBetSlipDomainModel{odds};
    presenter->load("pool", type);
    slips->slip = BaseValidatedBetSlipDomainModel{poolSlip(7, {}, std::nullopt)};
    presenter->load("pool", type);
    // Checked once after the three loads, so it covers all of them; a call from any one of them
    // would fail here.
    EXPECT_TRUE(view->calls().empty());
    EXPECT_TRUE(tracking->hits.empty());

    // The best line has 6 of 7 right and the lowest rank is 6, so this slip is drawn as a win.
    const auto slip = poolSlip(7, {4, 6}, std::vector<std::int64_t>{7, 6});
    slips->slip = BaseValidatedBetSlipDomainModel{slip};
    presenter->load("pool", type);
    const auto shown = view->callsOf<Display>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].model, *TombraSportsBetSharePresenter::makeUIModel(slip, kClock));
    ASSERT_EQ(tracking->hits.size(), 1u);
    EXPECT_EQ(tracking->hits[0], std::make_pair(std::string("screen"), shown[0].model.tracking));

    // Without a screen the hit is still recorded.
    view.reset();
    // The view is gone by now, so only the count of hits can be checked: one from the load before,
    // one from this.
    presenter->load("pool", type);
    EXPECT_EQ(tracking->hits.size(), 2u);
}

TEST_F(TombraSportsBetSharePresenterTest, ShareRecordsTheHitBeforeRendering_AndAFailedRenderingShowsTheAlert) {
    // Values that belong to no loaded slip: sharing must pass on what it is given, without needing
    // a load first.
    const Tracking values{Tracking::State::lost, Tracking::Visual::lost, "tombrafoot7", 2, "3/7"};
    presenter->share(values);
    ASSERT_EQ(tracking->hits.size(), 1u);
    EXPECT_EQ(tracking->hits[0], std::make_pair(std::string("share"), values));
    // A single call, so sharing shows no alert alongside the screenshot request.
    ASSERT_EQ(view->calls().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<Screenshot>(view->calls()[0]));

    presenter->onShareFailure();
    const auto alert = view->lastOf<Alert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, R::string::cart::betShareErrorsDefaultTitle());
    EXPECT_EQ(alert->message, R::string::cart::betShareErrorsDefaultBody());
    EXPECT_EQ(alert->button, R::string::common::close());
}

}  // namespace
}  // namespace quorva::test
