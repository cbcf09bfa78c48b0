/*
 * Feeds a presenter by hand and checks what reaches a recording view. A presenter test typically
 * calls load, sends a slip through the fake use case's subject and runs the manual main queue; no
 * value reaches the view before that last step. Tracking hits land in a recording repository, so
 * they can be counted apart from redraws. The last test needs none of this: it calls the
 * presentation mapping directly and inspects the model it builds.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsPresenter.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsPresentationMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCase.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"
#include "tests/Support/RecordingView.h"
#include "tests/app/Feature/TombraSports/Support/TombraSportsSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Slip = std::shared_ptr<TombraSportsBetSlipDomainModel>;

// Gives the header call a type of its own, so lastOf<Header>() can pick it out from the recorded
// display calls.
struct Header {
    TombraSportsNavigationHeaderModel header;
};
// Copies out the compared values, so assertions made later do not rely on the model reference
// passed to display().
struct Display {
    std::vector<std::string> betIds;
    std::int64_t totalStake;
};

class RecordingMyGridsView final : public TombraSportsMyGridsViewProtocol, public RecordingView<Header, Display> {
public:
    void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) override { record(Header{header}); }
    void display(const TombraSportsPlayGridUIModel& data) override {
        std::vector<std::string> ids;
        for (const auto& bet : data.bets) ids.push_back(bet.betId);
        record(Display{ids, data.summary.totalStake});
    }
};

// The slip's values as a subject; counts the subscriptions still open.
class FakeMyGridsUseCase final : public TombraSportsMyGridsUseCaseProtocol {
public:
    platform::Publisher<Slip> getBetSlip(const std::string& id) override {
        ids.push_back(id);
        // The same subject serves whatever id is asked for; a wrong id shows up in ids alone.
        return slips.publisher();
    }
    // Begins with null, meaning no slip yet, and a new subscriber receives the current value at
    // once. A load before any send therefore delivers null to the presenter.
    platform::CurrentValueSubject<Slip> slips{nullptr};
    std::vector<std::string> ids;
};

// The summary is read as doubles, triples, stake: {1, 0, 2} is one double, no triple and a stake
// of 2.
TombraSportsBetSlipBetDomainModel bet(std::string id, Picks picks, TombraSportsBetSlipBetSummaryDomainModel summary) {
    return {std::move(id), platform::Date{}, std::nullopt, std::move(picks), summary};
}

Slip slip(std::vector<TombraSportsBetSlipBetDomainModel> bets, const TombraSportsGridDataModel& grid = poolGrid()) {
    std::int64_t total = 0;
    // The slip total is derived from its lines, so the two can't disagree: stakes 1 and 2 give the
    // 3 expected in the redraw check.
    for (const auto& line : bets) total += line.summary.stake;
    return std::make_shared<TombraSportsBetSlipDomainModel>("slip-1", platform::Date{}, std::nullopt, std::nullopt,
                                                            platform::Date{}, grid.numtirInterne, std::move(bets),
                                                            TombraSportsBetSlipSummaryDomainModel{total},
                                                            TombraSportsGridDomainMapping::map(grid));
}

struct Screen {
    std::shared_ptr<FakeMyGridsUseCase> useCase = std::make_shared<FakeMyGridsUseCase>();
    std::shared_ptr<RecordingTombraSportsTrackingRepository> tracking = std::make_shared<RecordingTombraSportsTrackingRepository>();
    std::shared_ptr<platform::ManualQueue> main = std::make_shared<platform::ManualQueue>();
    // Members are initialised in declaration order, so this one has to stay below useCase,
    // tracking and main, which it takes as arguments.
    std::shared_ptr<TombraSportsMyGridsPresenter> presenter = std::make_shared<TombraSportsMyGridsPresenter>(
        useCase, std::make_shared<TombraSportsTrackingUseCase>(tracking), main);
    RecordingMyGridsView view;
    // The presenter receives the address of a member, so a Screen must stay where it was built; a
    // copy's presenter would still point at the first view.
    Screen() { presenter->attachView(&view); }
};

TEST(TombraSportsMyGridsPresenter, ThreeAppearances_LeaveOneObserverAndTrackOncePerAppearance) {
    Screen screen;
    // Sent before the first load, so each appearance finds a slip waiting and draws it.
    screen.useCase->slips.send(slip({bet("a", singles(7), {0, 0, 1})}));
    for (int appearance = 0; appearance < 3; ++appearance) {
        screen.presenter->load("slip-1");
        screen.main->runUntilIdle();
    }
    // Each load must replace the subscription of the one before it. If the old ones stayed open,
    // the count here would be 3.
    EXPECT_EQ(screen.useCase->slips.subscriberCount(), 1u);
    EXPECT_EQ(screen.tracking->calls, (std::vector<std::string>(3, "gridValidation(loto7)")));
    EXPECT_EQ(screen.view.callsOf<Display>().size(), 3u);

    // A new offer: one redraw, and no tracking hit.
    screen.view.clearCalls();
    screen.useCase->slips.send(slip({bet("a", singles(7), {0, 0, 1}), bet("b", singles(7), {1, 0, 2})}));
    screen.main->runUntilIdle();
    ASSERT_EQ(screen.view.callsOf<Display>().size(), 1u);
    EXPECT_EQ(screen.view.callsOf<Display>()[0].betIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(screen.view.callsOf<Display>()[0].totalStake, 3);
    // The tracking list was not cleared: these are still the three hits from the appearances.
    EXPECT_EQ(screen.tracking->calls.size(), 3u);
}

TEST(TombraSportsMyGridsPresenter, ValuesAreShownOnTheMainQueue_AndAMissingSlipShowsNothing) {
    Screen screen;
    screen.presenter->load("slip-1");
    // Running the queue matters here: it shows that the null slip is dropped, not merely still
    // waiting.
    screen.main->runUntilIdle();
    EXPECT_TRUE(screen.view.calls().empty()) << "no slip, nothing shown";

    screen.useCase->slips.send(slip({bet("a", singles(7), {0, 0, 1})}));
    EXPECT_TRUE(screen.view.calls().empty()) << "not before the main queue runs";
    screen.main->runUntilIdle();
    // One slip makes two calls, the navigation header and the grid display.
    ASSERT_EQ(screen.view.calls().size(), 2u);
    const auto header = screen.view.lastOf<Header>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->header.gridType, "Loto");
    // One load asks for the slip once; the value sent later arrives through the same subscription.
    EXPECT_EQ(screen.useCase->ids, (std::vector<std::string>{"slip-1"}));
}

TEST(TombraSportsMyGridsPresenter, ALeftScreen_GetsNoValue) {
    Screen screen;
    screen.presenter->load("slip-1");
    screen.useCase->slips.send(slip({bet("a", singles(7), {0, 0, 1})}));
    // The order is the point: the value is already on its way to the main queue when the view
    // leaves. Detaching before the send would not cover a delivery in flight.
    screen.presenter->detachView();
    screen.main->runUntilIdle();
    EXPECT_TRUE(screen.view.calls().empty());
}

TEST(TombraSportsMyGridsPresenter, Stats_TrackThePictogramAndOpenTheEvent) {
    Screen screen;
    std::vector<std::pair<std::int64_t, std::string>> opened;
    screen.presenter->setRoutes({[&](std::int64_t eventId, const std::string& type) { opened.emplace_back(eventId, type); }});
    // No slip is loaded and the queue is not run, so both the tracking hit and the route have to
    // happen within this call.
    screen.presenter->showStats(4, "loto7");
    EXPECT_EQ(screen.tracking->calls, (std::vector<std::string>{"statsPicto(loto7)"}));
    EXPECT_EQ(opened, (std::vector<std::pair<std::int64_t, std::string>>{{4, "loto7"}}));
}

TEST(TombraSportsMyGridsPresentationMapping, ALineIsReadOnly_WithItsStakeAndThePicksShown) {
    // Overrides two of the seven default picks: match 2 becomes a double on "1" and "N", match 3
    // is cancelled, and the others keep "1".
    Picks picks = singles(7, {{2, pick({"1", "N"})}, {3, TombraSportsEventBet::canceled()}});
    const auto model = TombraSportsMyGridsPresentationMapping::map(*slip({bet("a", picks, {1, 0, 2})}, poolGrid(7, 100, 2, 0, {3})));
    ASSERT_EQ(model.bets.size(), 1u);
    const auto& line = model.bets[0];
    // The line's stake is formatted text, while the slip's total below stays a number.
    EXPECT_EQ(line.summary.stake, "2 €");
    EXPECT_EQ(line.summary.doublesCount, 1);
    EXPECT_FALSE(line.summary.draftInformations);
    EXPECT_FALSE(line.buttons) << "no line actions";
    EXPECT_FALSE(model.summary.draftInformations);
    EXPECT_EQ(model.summary.totalStake, 2);
    EXPECT_FALSE(model.selectedBetId);

    std::vector<std::string> picked;
    for (const auto& row : line.rows) {
        // Rows are a variant; those holding something other than an event are skipped.
        const auto* event = std::get_if<TombraSportsEventUIModel>(&row.value);
        if (!event) continue;
        EXPECT_EQ(event->betId, std::optional<std::string>("a"));
        if (event->eventId == 3) {
            EXPECT_TRUE(event->status.canceledStatus()) << "the cancelled match shows its badge";
        }
        for (const auto& outcome : event->outcomes) {
            EXPECT_FALSE(outcome.userInteractionEnabled) << "outcomes cannot be picked here";
            // Joins the match id and the outcome text, so "N" on match 2 becomes "2N".
            if (outcome.isSelected) picked.push_back(std::to_string(event->eventId) + outcome.text);
        }
    }
    // Seven entries from six matches: match 2 gives two for its double, and cancelled match 3
    // gives none.
    EXPECT_EQ(picked, (std::vector<std::string>{"11", "21", "2N", "41", "51", "61", "71"}));
}

}  // namespace
}  // namespace quorva::test
