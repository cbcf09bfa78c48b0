// The code details presenter on shared fakes: the page of each kind of slip, the codes asked for
// again, the retry of network failures, and what a shown page copies and tracks.
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsPresenter.h"

#include "platform/concurrency/ManualQueue.h"

#include "tests/Support/Fakes/FakeMyQRCodesUseCase.h"
#include "tests/Support/Fakes/RecordingMyQRCodesDetailsView.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingUseCase.h"
#include "tests/Support/Fakes/RecordingMyQRCodesTrackingRepository.h"
#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/SlipSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Calls = std::vector<RecordingMyQRCodesDetailsView::Record>;
using State = MyQRCodesDetailUIModel::State;

// Runs the real presenter and tracking use case on fakes. The view records what it is told, the
// tracking repository records hits, and work sent to the main queue waits until a test runs it.
class MyQRCodesDetailsPresenterTest : public ::testing::Test {
protected:
    MyQRCodesDetailsPresenterTest() { presenter->attachView(&view); }

    // Expected pages come from the presenter's own makePage. Tests that compare view calls
    // therefore check which pages are sent and when, while the two Page_ tests check their
    // content. No status means no generation answer yet.
    MyQRCodesDetailUIModel page(const std::shared_ptr<BaseBetSlipDomainModel>& slip, std::optional<QRCodeStatus> status = {}) {
        return MyQRCodesDetailsPresenter::makePage(*slip, status);
    }

    // Members are initialised in declaration order, so the fakes and the queue must stay above the
    // presenter that takes them.
    std::shared_ptr<FakeMyQRCodesUseCase> useCase = std::make_shared<FakeMyQRCodesUseCase>();
    std::shared_ptr<RecordingMyQRCodesTrackingRepository> tracking = std::make_shared<RecordingMyQRCodesTrackingRepository>();
    std::shared_ptr<platform::ManualQueue> mainQueue = std::make_shared<platform::ManualQueue>();
    // Read through the lambda on demand, so a test can change it after the presenter is built.
    // While empty, the presenter falls back to its own text.
    std::optional<std::string> gamblingMessage;
    std::shared_ptr<MyQRCodesDetailsPresenter> presenter = std::make_shared<MyQRCodesDetailsPresenter>(
        MyQRCodesDetailsPresenter::Dependencies{useCase, useCase, std::make_shared<MyQRCodesTrackingUseCase>(tracking), nullptr, mainQueue,
                                                [this] { return gamblingMessage; }});
    RecordingMyQRCodesDetailsView view;
};

// Most kinds show the stake first and the possible winnings second. The pool game shows the number
// of lines first and moves the stake to the second place.
TEST_F(MyQRCodesDetailsPresenterTest, Page_TitlesAndFiguresOfEachKind) {
    auto combined = oddsSlip(BetListType::combined, exampleBets(), utc(2024, 5, 1, 18, 0), 10);
    combined->combinedWinningsWithBoost = 50.0;
    // 3.456 must appear as 3,45; rounding to the nearest cent would give 3,46.
    combined->combinedBoost = CombinedBoostDomainModel{12.5, 3.456, "grid"};
    auto single = oddsSlip(BetListType::single, exampleBets(), utc(2024, 5, 1, 18, 0));
    // A cent of winnings is replaced by the "- -" placeholder. The single slip also has boost
    // texts although its boost is hidden, whereas boosted odds and pool slips have none.
    single->singleTotalWinnings = 0.01;
    struct Case {
        const char* name;
        std::shared_ptr<BaseBetSlipDomainModel> slip;
        std::vector<std::string> texts;  // title, first title, first value, second title, second value
        bool boost;
        std::optional<std::string> boostPercent;
        std::optional<std::string> boostWinnings;
    };
    for (const Case& c : {
             Case{"single: winnings of a cent are not shown", single,
                  {"Simple (2)", "Mise totale :", "15,00\u00a0€", "Gains potentiels :", "- -"}, false, "--", "Boost inclus"},
             Case{"combined with its boost rounded down to the cent", combined,
                  {"Combiné", "Mise totale :", "10,00\u00a0€", "Gains potentiels :", "50,00\u00a0€"}, true, "12,5", "3,45\u00a0€"},
             Case{"boosted odds", boostedSlip({boostedBet(901, 5)}, 17.28),
                  {"COTES BOOSTÉES", "Mise totale :", "5,00\u00a0€", "Gains potentiels :", "17,28\u00a0€"}, false, std::nullopt,
                  std::nullopt},
             Case{"pool game", poolSlip(3),
                  {"TOMBRA SPORTS", "Nombre de grilles :", "3", "Mise totale :", "6,00\u00a0€"}, false, std::nullopt, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        // Amounts have a non-breaking space before the euro sign, so an ordinary space in an
        // expected text would fail.
        const auto shown = page(c.slip);
        EXPECT_EQ((std::vector<std::string>{shown.title, shown.firstLabelTitle, shown.firstLabelValue, shown.secondLabelTitle,
                                            shown.secondLabelValue}),
                  c.texts);
        EXPECT_EQ(shown.isCombiBoostVisible, c.boost);
        EXPECT_EQ(shown.combiBoostPercent, c.boostPercent);
        EXPECT_EQ(shown.combiBoostAdditionalWinnings, c.boostWinnings);
    }
}

// An image wins over any status: with one set, even a network failure shows the code. Without one,
// success still means pending, because there is nothing to draw yet.
TEST_F(MyQRCodesDetailsPresenterTest, Page_StateFromTheImageThenTheGenerationStatus) {
    auto slip = poolSlip(1);
    EXPECT_EQ(page(slip).state, State{State::Pending{}});
    EXPECT_EQ(page(slip, QRCodeStatus::success).state, State{State::Pending{}});
    EXPECT_EQ(page(slip, QRCodeStatus::serverFailure).state, State{State::ServerError{}});
    EXPECT_EQ(page(slip, QRCodeStatus::networkFailure).state, State{State::NetworkError{}});
    EXPECT_EQ(page(slip, QRCodeStatus::secretsMissing).state, State{State::SecretsError{}});
    slip->setQrCodeImageData(std::vector<std::uint8_t>{9});
    EXPECT_EQ(page(slip, QRCodeStatus::networkFailure).state, State{State::Image{{9}}});
}

TEST_F(MyQRCodesDetailsPresenterTest, Loading_ShowsThePagesAsksForMissingCodesAndUpdatesOnTheMainQueue) {
    useCase->slips = {poolSlip(1, utc(2024, 5, 1, 18, 45), "A"), poolSlip(2, utc(2024, 5, 1, 18, 45), "B")};
    presenter->viewDidLoad();
    // One request covers both slips; the use case is not asked once per page.
    EXPECT_EQ(useCase->missingGenerations, 1);
    // The order matters: pages first, then the gambling notice, here with the fallback text
    // because no message is set.
    EXPECT_EQ(view.calls(), (Calls{DisplayPages{{page(useCase->slips[0]), page(useCase->slips[1])}},
                                   ShowResponsibleGambling{"Parier, ce n\u2019est pas avant 18 ans."}}));

    view.clearCalls();
    // The answer only queues work. The view hears of it once the queue runs, and then for slip B
    // alone.
    useCase->answer("B", QRCodeStatus::serverFailure);
    EXPECT_TRUE(view.calls().empty()) << "answers reach the view through the main queue";
    mainQueue->runUntilIdle();
    EXPECT_EQ(view.calls(), (Calls{UpdatePage{page(useCase->slips[1], QRCodeStatus::serverFailure)}}));

    // An answer after the screen went away reaches nothing.
    view.clearCalls();
    // The answer is queued while the view is still attached and runs after it is detached. The
    // presenter must therefore look for its view when the work runs, not when it is queued.
    useCase->answer("A", QRCodeStatus::success, std::vector<std::uint8_t>{1});
    presenter->detachView();
    mainQueue->runUntilIdle();
    EXPECT_TRUE(view.calls().empty());

    // Changed after the first load, so the second load shows that the message is read again each
    // time.
    gamblingMessage = "Jouer comporte des risques.";
    presenter->attachView(&view);
    presenter->viewDidLoad();
    EXPECT_EQ(view.lastOf<ShowResponsibleGambling>()->text, "Jouer comporte des risques.");
}

// SERVER sits between the two retried slips, so updating a range or the whole list would fail. The
// updates arrive without running the queue, and both ids go out in one request with a single
// tracking hit.
TEST_F(MyQRCodesDetailsPresenterTest, Retry_PutsTheGivenPagesBackToPendingAndAsksOnlyForThem) {
    useCase->slips = {poolSlip(1, utc(2024, 5, 1, 18, 45), "NET1"), poolSlip(1, utc(2024, 5, 1, 18, 45), "SERVER"),
                      poolSlip(1, utc(2024, 5, 1, 18, 45), "NET2")};
    presenter->retry({"NET1", "NET2"});
    EXPECT_EQ(view.calls(), (Calls{UpdatePage{page(useCase->slips[0])}, UpdatePage{page(useCase->slips[2])}}));
    EXPECT_EQ(useCase->generations, (std::vector<std::vector<std::string>>{{"NET1", "NET2"}}));
    EXPECT_EQ(tracking->hits, std::vector<std::string>{"retry"});
}

// Each showing is passed on to the use case, repeats included, and even for an id with no slip.
TEST_F(MyQRCodesDetailsPresenterTest, ShownPage_CopiedOnceTrackedEachTimeWithItsWay) {
    useCase->slips = {poolSlip(1)};
    presenter->didShowBetSlip("POOL-1", std::nullopt);
    presenter->didShowBetSlip("POOL-1", MyQRCodesDetailPageSource::nextArrow);
    presenter->didShowBetSlip("POOL-1", MyQRCodesDetailPageSource::swipe);
    // No slip has this id, so it adds no hit: the six hits below are two for each of the three
    // earlier showings. The second one depends on the source: none gives "displayed", an arrow
    // "arrow", a swipe "swipe".
    presenter->didShowBetSlip("GONE", MyQRCodesDetailPageSource::previousArrow);
    EXPECT_EQ(useCase->shownInMyBets, (std::vector<std::string>{"POOL-1", "POOL-1", "POOL-1", "GONE"}));
    EXPECT_EQ(tracking->hits, (std::vector<std::string>{"attribution", "displayed:POOL-1", "attribution", "arrow",
                                                        "attribution", "swipe"}));

    std::vector<std::string> routes;
    // The route records its call in a local list, so the test sees that showPointOfSale both
    // follows the route and tracks it.
    presenter->setRoutes({[&] { routes.push_back("map"); }});
    presenter->showPointOfSale();
    EXPECT_EQ(routes, std::vector<std::string>{"map"});
    EXPECT_EQ(tracking->hits.back(), "map");
}

}  // namespace
}  // namespace quorva::test
