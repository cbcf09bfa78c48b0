/*
 * Drives the bet slip presenter with values pushed by hand and checks what reaches the view and
 * the tracking repository. Values go into one shared subject, pass through a counting publisher to
 * the presenter, and show up in the recording view once the manual queue has run. The tests
 * therefore keep one order: load, send, run the queue, then read the records. The count of live
 * subscriptions shows whether a repeated load replaces the earlier subscription or adds to it.
 */
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresenter.h"

#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCase.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/reactive/PassthroughSubject.h"
#include "tests/Support/Fakes/RecordingTombraSportsTrackingRepository.h"
#include "tests/Support/RecordingView.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

struct Header {
    TombraSportsNavigationHeaderModel header;
};
struct Display {
    TombraSportsMyBetsUIModel model;
};

// Both callbacks go into one sequence, so a test can check the order of header and model as well
// as their contents.
class RecordingMyBetsView final : public TombraSportsMyBetsViewProtocol, public RecordingView<Header, Display> {
public:
    void setTombraSportsNavigationHeader(const TombraSportsNavigationHeaderModel& header) override { record(Header{header}); }
    void display(const TombraSportsMyBetsUIModel& model) override { record(Display{model}); }
};

// Each observation is a subscription to one subject; the live ones are counted.
class CountingMyBetsUseCase final : public TombraSportsMyBetsUseCaseProtocol {
public:
    platform::Publisher<Value> observeValidatedBetSlip(const std::string& id) override {
        ids.push_back(id);
        // The counter is captured by shared pointer, not through this object, so a subscription
        // that outlives the use case can still lower it.
        auto live = liveSubscriptions;
        auto upstream = slips.publisher();
        return platform::Publisher<Value>([live, upstream](std::function<void(const Value&)> subscriber) {
            // The count rises when someone subscribes, not when the publisher is made.
            ++*live;
            // The cancel lambda below is not mutable; reaching the token through a pointer lets it
            // call cancel, and copies of the lambda all end the same upstream subscription.
            auto token = std::make_shared<platform::Cancellable>(upstream.sink(std::move(subscriber)));
            return platform::Cancellable([live, token] {
                --*live;
                token->cancel();
            });
        });
    }

    platform::PassthroughSubject<Value> slips;
    std::shared_ptr<int> liveSubscriptions = std::make_shared<int>(0);
    std::vector<std::string> ids;
};

// Only the status varies. The label, number and jackpot text come back in the header, the deeplink
// in the tracking entry and the line's id as the selected bet.
TombraSportsValidatedBetSlipDomainModel slipOf(TombraSportsGridStatusDomainModel status) {
    TombraSportsValidatedBetSlipDomainModel slip;
    slip.id = "slip";
    slip.grid.status = status;
    slip.grid.gridNumber = 31;
    slip.grid.pactole = "Jackpot";
    slip.grid.type.label = "Tombra Foot 7";
    slip.grid.type.deeplink = "tombrafoot7";
    TombraSportsBetSlipBetDomainModel line;
    line.id = "line-1";
    slip.tombraBets = {line};
    return slip;
}

class TombraSportsMyBetsPresenterTest : public ::testing::Test {
protected:
    TombraSportsMyBetsPresenterTest() { m_presenter->attachView(&m_view); }

    std::shared_ptr<CountingMyBetsUseCase> m_useCase = std::make_shared<CountingMyBetsUseCase>();
    std::shared_ptr<RecordingTombraSportsTrackingRepository> m_tracking =
        std::make_shared<RecordingTombraSportsTrackingRepository>();
    std::shared_ptr<platform::ManualQueue> m_mainQueue = std::make_shared<platform::ManualQueue>();
    // The tracking use case is the real one over a recording repository, so the expected strings
    // are what the repository was asked for.
    std::shared_ptr<TombraSportsMyBetsPresenter> m_presenter = std::make_shared<TombraSportsMyBetsPresenter>(
        m_useCase, std::make_shared<TombraSportsTrackingUseCase>(m_tracking), m_mainQueue,
        [] { return TombraSportsMyBetsPresenter::Clock{}; });
    RecordingMyBetsView m_view;
};

// Loads three times with no cancel in between. One live observer gives 3 x 2 = 6 displays; if
// earlier subscriptions stayed, the rounds would give 2 + 4 + 6 = 12.
TEST_F(TombraSportsMyBetsPresenterTest, ThreeAppearances_LeaveOneSubscriptionAndTrackEachOnce) {
    for (int appearance = 0; appearance < 3; ++appearance) {
        m_presenter->loadBetSlip("slip");
        m_useCase->slips.send(slipOf(TombraSportsGridStatusDomainModel::open));
        m_useCase->slips.send(slipOf(TombraSportsGridStatusDomainModel::resulted));
        m_mainQueue->runUntilIdle();
    }
    EXPECT_EQ(*m_useCase->liveSubscriptions, 1);
    EXPECT_EQ(m_useCase->ids, (std::vector<std::string>{"slip", "slip", "slip"}));
    EXPECT_EQ(m_tracking->calls, std::vector<std::string>(3, "myBetsResultsPage(tombrafoot7)"))
        << "the first model of each appearance, once";
    EXPECT_EQ(m_view.callsOf<Display>().size(), 6u) << "one display per value, not per observer";
    // The presenter is still alive here, so the drop to zero comes from cancel and not from its
    // destruction.
    m_presenter->cancel();
    EXPECT_EQ(*m_useCase->liveSubscriptions, 0);
}

TEST_F(TombraSportsMyBetsPresenterTest, Values_ShownOnlyOnTheMainQueueHeaderThenModel) {
    m_presenter->loadBetSlip("slip");
    m_useCase->slips.send(slipOf(TombraSportsGridStatusDomainModel::canceled));
    EXPECT_TRUE(m_view.calls().empty()) << "nothing is shown on the sending thread";
    m_mainQueue->runUntilIdle();
    ASSERT_EQ(m_view.calls().size(), 2u);
    const auto header = std::get<Header>(m_view.calls()[0]).header;
    EXPECT_EQ(header, (TombraSportsNavigationHeaderModel{"Tombra Foot 7", 31, "Jackpot"}));
    const auto model = std::get<Display>(m_view.calls()[1]).model;
    EXPECT_EQ(model.status, TombraSportsGridStatusUIModel::canceled);
    // slipOf sets no selection, so line-1 was picked from the slip's own lines on the way to the
    // UI model.
    EXPECT_EQ(model.selectedBetId, std::optional<std::string>("line-1"));
}

TEST_F(TombraSportsMyBetsPresenterTest, AbsentValues_LeaveTheLastDisplayAndAreNotTracked) {
    m_presenter->loadBetSlip("slip");
    m_useCase->slips.send(std::nullopt);
    m_mainQueue->runUntilIdle();
    EXPECT_TRUE(m_view.calls().empty());
    EXPECT_TRUE(m_tracking->calls.empty());
    // The absent value sent first must not use up the one tracking entry of this appearance: this
    // first real slip is still tracked.
    m_useCase->slips.send(slipOf(TombraSportsGridStatusDomainModel::open));
    m_useCase->slips.send(std::nullopt);
    m_mainQueue->runUntilIdle();
    EXPECT_EQ(m_view.callsOf<Display>().size(), 1u);
    EXPECT_EQ(m_tracking->calls.size(), 1u);
}

}  // namespace
}  // namespace quorva::test
