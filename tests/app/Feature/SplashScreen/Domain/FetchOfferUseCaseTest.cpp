// The offer refresh: start-up download, period, follow-ups after a new file.
#include "app/Feature/SplashScreen/Domain/FetchOfferUseCase.h"

#include "tests/Support/Fakes/FakeFetchDBRepository.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "platform/concurrency/ManualQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quorva {
namespace {

using namespace std::chrono_literals;
using test::FakeFetchDBRepository;

// Every follow-up call, in one log with the test's own events (the info repository's clears
// are logged there too).
class FollowUps final : public UpdateCartUseCaseProtocol,
                        public BoostedOddsRepositoryProtocol,
                        public FavoriteEventsUpdaterProtocol {
public:
    // One object stands in for the cart, the boosted odds and the favourite events, so a single
    // vector gives the order across the three collaborators. Only the calls that the tests count
    // are logged; the getters return empty values and leave no trace.
    void updateCart() override { log.push_back("updateCart"); }
    void updateBoostedOddsCart() override { log.push_back("updateBoostedOddsCart"); }
    void clearCaches() override { log.push_back("clearBoostedOddsCaches"); }
    std::vector<BoostedOddsOfferDataModel> getBoostedOdds() override { return {}; }
    std::optional<BoostedOddsOfferDataModel> getBoostedOdds(std::int64_t) override { return std::nullopt; }
    std::vector<EventSportDataModel> getBoostedOddsSports() override { return {}; }
    void updateFavoriteEvents() override { log.push_back("updateFavoriteEvents"); }

    // Shared by the fakes, the subject's sink and the tests' own completions, so a comparison of
    // the whole vector checks order as well as presence.
    std::vector<std::string> log;
};

// The order matters, because the tests compare it with the log element by element. The fourth
// entry comes from the info repository's onClear hook, not from FollowUps itself.
const std::vector<std::string> kAllFollowUps = {"updateCart", "updateBoostedOddsCart", "clearBoostedOddsCaches",
                                                "clearInfoData", "updateFavoriteEvents"};

// Builds the real use case on a manual queue and a server clock derived from that queue, so time
// moves only when a test advances it.
class FetchOfferUseCaseTest : public ::testing::Test {
protected:
    FetchOfferUseCaseTest() {
        m_serverDate->delta = 3600;  // the server is an hour ahead: periods count in server time
        // Routes the info repository's clear into the shared log; without this hook
        // "clearInfoData" would be missing from the expected sequence.
        m_stack.info->onClear = [this] { m_followUps->log.push_back("clearInfoData"); };
        // The published values are logged as "success:true" or "success:false", which lets a test
        // place the signal relative to the completion.
        m_subscription = m_useCase->fetchSuccessPublisher().sink(
            [this](const bool& value) { m_followUps->log.push_back(value ? "success:true" : "success:false"); });
        // Drops whatever construction and subscription may have logged, so that each test starts
        // from an empty log.
        m_followUps->log.clear();
    }

    void setRefreshMinutes(std::int64_t minutes) { m_stack.setValue("sqlite_offerRefreshMinutes", minutes); }

    test::InMemoryConfiguration m_stack;
    // The members below are initialised in declaration order and use the ones above them: the
    // server date needs the queue's clock, and the use case needs all the fakes. Reordering them
    // would pass objects that are not built yet.
    std::shared_ptr<platform::ManualQueue> m_queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<test::FakeServerDateRepository> m_serverDate =
        std::make_shared<test::FakeServerDateRepository>(m_queue->clock());
    std::shared_ptr<FakeFetchDBRepository> m_repository = std::make_shared<FakeFetchDBRepository>();
    std::shared_ptr<FollowUps> m_followUps = std::make_shared<FollowUps>();
    // m_followUps is passed three times, once for each protocol it implements, with the info
    // repository between the second and the third.
    std::shared_ptr<FetchOfferUseCase> m_useCase = std::make_shared<FetchOfferUseCase>(
        m_repository, m_stack.configuration, m_serverDate, m_followUps, m_followUps, m_stack.info, m_followUps, m_queue);
    // Declared last and so destroyed first: the sink's lambda, which writes to m_followUps, goes
    // before the log does.
    platform::Cancellable m_subscription;
};

// Fixes three phases for a modified file: the five follow-ups, then the caller's completion, then
// the published signal. A caller's completion can therefore count on the caches being cleared
// already.
TEST_F(FetchOfferUseCaseTest, FetchOffer_NewFileRunsFollowUpsThenCompletesThenSignals) {
    m_useCase->fetchOffer([this](FetchOfferResult result) {
        m_followUps->log.push_back(result.isSuccess() ? "completion:success" : "completion:failure");
    });
    // Checked before the download is answered: the date is stamped when the download starts, not
    // when it ends.
    EXPECT_EQ(m_useCase->lastFetchDate(), m_serverDate->serverNow());
    m_repository->completeModified(true);

    auto expected = kAllFollowUps;
    expected.push_back("completion:success");
    expected.push_back("success:true");
    EXPECT_EQ(m_followUps->log, expected);
    EXPECT_FALSE(m_useCase->hasPendingFetch());  // the caller arms the schedule
}

// An unchanged file counts as a success and still sends the signal, but leaves the caches alone. A
// failure reaches the completion only, with nothing published.
TEST_F(FetchOfferUseCaseTest, FetchOffer_UnchangedOrFailedRunsNoFollowUp) {
    struct Case {
        const char* name;
        FetchDBDataResult download;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"not modified", platform::ok(FetchDBDataModel{false, "\"a\""}), {"completion:success", "success:true"}},
        {"failed", platform::err(FetchDBDataError::createIndexes), {"completion:createIndexes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one use case, so the log has to be emptied between them.
        m_followUps->log.clear();
        m_useCase->fetchOffer([this](FetchOfferResult result) {
            m_followUps->log.push_back(result.isSuccess() ? "completion:success"
                                                          : "completion:" + std::string(description(result.error())));
        });
        m_repository->complete(c.download);
        EXPECT_EQ(m_followUps->log, c.log);
    }
}

// The delay is the period less the time since the last start, in seconds and not below zero: 5
// minutes less 2 gives 180, 15 less 1 gives 840, and 6 minutes into 5 gives 0. With only 500 ms
// left the answer is 0 too, not 0.5. Periods of zero or less behave as 5 minutes.
TEST_F(FetchOfferUseCaseTest, NextFetchDelay_CountsThePeriodFromTheLastStartInServerTime) {
    struct Case {
        const char* name;
        std::int64_t minutes;
        std::optional<platform::Duration> startedAgo;
        double delay;
    };
    const Case cases[] = {
        {"never fetched", 5, std::nullopt, 0},
        {"2 minutes into 5", 5, 2min, 180},
        {"6 minutes into 5", 5, 6min, 0},
        {"less than a second left", 5, 5min - 500ms, 0},
        {"period 0 is the default 5", 0, 2min, 180},
        {"negative period is the default 5", -3, 2min, 180},
        {"15 minutes", 15, 1min, 840},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRefreshMinutes(c.minutes);
        // The start is placed relative to the server's time, an hour ahead of the queue's clock.
        // The clock stands still during the loop, so exact results can be compared.
        m_useCase->setLastFetchDate(c.startedAgo ? std::optional(m_serverDate->serverNow() - *c.startedAgo)
                                                 : std::nullopt);
        EXPECT_DOUBLE_EQ(m_useCase->nextFetchDelay(), c.delay);
    }
}

// The first download is started by hand at time 0 and the rest come from the schedule at 5, 10 and
// 15 minutes. The third one fails, and the fourth still starts a full period later.
TEST_F(FetchOfferUseCaseTest, Schedule_DownloadsEachPeriodAndRearmsWhateverTheOutcome) {
    setRefreshMinutes(5);
    m_useCase->fetchOffer([](FetchOfferResult) {});
    m_repository->completeModified(false);
    // Removes the signal sent by the hand-started download, so that the later comparisons see the
    // periodic ones alone.
    m_followUps->log.clear();
    m_useCase->scheduleNextFetch();

    // One second short of the period the count must still be 1; the next second brings it to 2.
    m_queue->advance(5min - 1s);
    EXPECT_EQ(m_repository->started(), 1);
    m_queue->advance(1s);
    ASSERT_EQ(m_repository->started(), 2);
    m_repository->completeModified(true);
    EXPECT_EQ(m_followUps->log, kAllFollowUps);  // periodic downloads send nothing to the subject

    m_queue->advance(5min);
    ASSERT_EQ(m_repository->started(), 3);
    m_repository->fail();
    m_queue->advance(5min);
    EXPECT_EQ(m_repository->started(), 4);
    // Still a single set of follow-ups: the failed download added none, and the fourth has not
    // been answered.
    EXPECT_EQ(m_followUps->log, kAllFollowUps);
}

// The last start is set to now without a download, so the first one is due at 5 minutes.
// Cancelling and rearming at 2 minutes leaves 3 to wait, and exactly one download starts, which
// shows that the first timer is gone.
TEST_F(FetchOfferUseCaseTest, Schedule_RearmCancelsThePendingDownload) {
    setRefreshMinutes(5);
    m_useCase->setLastFetchDate(m_serverDate->serverNow());
    m_useCase->scheduleNextFetch();
    m_queue->advance(2min);
    // Back in the foreground: the delegate cancels and rearms; the period still counts from the start.
    m_useCase->cancelPendingFetch();
    m_useCase->scheduleNextFetch();
    m_queue->advance(3min);
    EXPECT_EQ(m_repository->started(), 1);
    m_queue->advance(10min);
    EXPECT_EQ(m_repository->started(), 1);  // in flight: the next one is armed when it ends

    // Cancelling here does not end the download in flight. Its failure may arm the next one, and
    // the second cancel removes that before the clock moves, so the count stays at 1.
    m_useCase->cancelPendingFetch();
    m_repository->fail();
    m_useCase->cancelPendingFetch();
    m_queue->advance(10min);
    EXPECT_EQ(m_repository->started(), 1);
}

// Nothing was fetched yet, so the delay is 0 and the work is due at once. It runs after the test
// has dropped its reference, and must then start no download.
TEST_F(FetchOfferUseCaseTest, Schedule_PendingDownloadDoesNothingOnceTheUseCaseIsGone) {
    m_useCase->scheduleNextFetch();
    m_useCase.reset();
    m_queue->runUntilIdle();
    EXPECT_EQ(m_repository->started(), 0);
}

}  // namespace
}  // namespace quorva
