// The results refresh: quick retries at launch, then the period; my-bets updates after a new file.
#include "app/Feature/SplashScreen/Domain/FetchResultUseCase.h"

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

// Logs the three my-bets updates in call order, so a test can check both that they ran and in
// which sequence.
class RecordingMyBets final : public UpdateMyBetsUseCaseProtocol {
public:
    void updateOddsBettingResults() override { log.push_back("oddsBetting"); }
    void updateBoostedOddsResults() override { log.push_back("boostedOdds"); }
    void updateTombraSportsResults() override { log.push_back("tombraSports"); }
    std::vector<std::string> log;
};

// The same arrangement as for the offer: the queue supplies the clock, the fakes come first, and
// the use case is built from them.
class FetchResultUseCaseTest : public ::testing::Test {
protected:
    FetchResultUseCaseTest() {
        // Counts only true values, so a false one delivered on subscription leaves the count at 0.
        m_subscription = m_useCase->fetchSuccessPublisher().sink([this](const bool& value) {
            if (value) ++m_successes;
        });
    }

    test::InMemoryConfiguration m_stack;
    std::shared_ptr<platform::ManualQueue> m_queue = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<test::FakeServerDateRepository> m_serverDate =
        std::make_shared<test::FakeServerDateRepository>(m_queue->clock());
    std::shared_ptr<FakeFetchDBRepository> m_repository = std::make_shared<FakeFetchDBRepository>();
    std::shared_ptr<RecordingMyBets> m_myBets = std::make_shared<RecordingMyBets>();
    std::shared_ptr<FetchResultUseCase> m_useCase = std::make_shared<FetchResultUseCase>(
        m_repository, m_stack.configuration, m_serverDate, m_myBets, m_queue);
    platform::Cancellable m_subscription;
    int m_successes = 0;
};

// With failures throughout, the tries start at 0 s, 0 s, 5 s and 15 s. The fourth fails at the
// same clock reading at which it started, so with a period of 10 minutes the fifth is due at 10
// min 15 s.
TEST_F(FetchResultUseCaseTest, Launch_RetriesAtOnceTwiceThenAfter5And10SecondsThenPeriodically) {
    m_stack.setValue("sqlite_resRefreshMinutes", std::int64_t{10});
    m_useCase->scheduleNextFetch();
    // Runs only what is already due, without moving the clock, which proves that the first try has
    // no delay.
    m_queue->runUntilIdle();
    ASSERT_EQ(m_repository->started(), 1);
    m_repository->fail();
    m_queue->runUntilIdle();  // second try at once
    ASSERT_EQ(m_repository->started(), 2);
    m_repository->fail();

    const platform::Duration waits[] = {5s, 10s};
    for (const auto wait : waits) {
        // Stops 1 ms short of the wait to show that nothing starts early; the next millisecond
        // must start exactly one try.
        m_queue->advance(wait - 1ms);
        EXPECT_EQ(m_repository->pending.size(), 0u);
        m_queue->advance(1ms);
        ASSERT_EQ(m_repository->pending.size(), 1u);
        m_repository->fail();
    }
    // Four failed tries use up the launch phase, and the context changes to periodic although none
    // succeeded.
    EXPECT_EQ(m_useCase->fetchAttemptsCount(), 4);
    EXPECT_EQ(m_useCase->currentContext(), FetchResultContext::periodicUpdate);
    // The fourth try started 10 s ago: the period counts from there.
    m_queue->advance(10min - 1ms);
    EXPECT_EQ(m_repository->started(), 4);
    m_queue->advance(1ms);
    EXPECT_EQ(m_repository->started(), 5);
    EXPECT_EQ(m_successes, 0);
    EXPECT_TRUE(m_myBets->log.empty());
}

// One success is enough to leave the launch phase. The signal is sent for an unchanged file as
// well, while the three my-bets updates need a modified one.
TEST_F(FetchResultUseCaseTest, Success_SwitchesToThePeriodAndSignalsUpdatingMyBetsOnlyForANewFile) {
    struct Case {
        const char* name;
        bool modified;
        std::vector<std::string> updates;
    };
    const Case cases[] = {
        {"new file", true, {"oddsBetting", "boostedOdds", "tombraSports"}},
        {"unchanged file", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_myBets->log.clear();
        m_successes = 0;
        // The previous case left the context periodic, so the launch state is put back by hand.
        m_useCase->setCurrentContext(FetchResultContext::launch);
        m_useCase->setFetchAttemptsCount(1);
        m_useCase->refreshResults();
        m_repository->completeModified(c.modified);
        EXPECT_EQ(m_useCase->currentContext(), FetchResultContext::periodicUpdate);
        EXPECT_EQ(m_successes, 1);
        EXPECT_EQ(m_myBets->log, c.updates);
        EXPECT_TRUE(m_useCase->hasPendingFetch());
        // Removes the timer armed by the success, so that it cannot carry over into the next case.
        m_useCase->cancelPendingFetch();
    }
}

// The last start is fixed at 4 minutes ago, so each delay is the period less 240 seconds.
TEST_F(FetchResultUseCaseTest, NextFetchDelay_PeriodicRuleWithTheResultsDefault) {
    m_useCase->setCurrentContext(FetchResultContext::periodicUpdate);
    m_useCase->setLastFetchDate(m_serverDate->serverNow() - 4min);
    struct Case {
        std::int64_t minutes;
        double delay;
    };
    // Zero and negative periods give 360, which means a default of 10 minutes (600 less 240). Five
    // minutes leaves 60 seconds, and three are already over, so the delay stops at 0.
    const Case cases[] = {{0, 360}, {-1, 360}, {5, 60}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        m_stack.setValue("sqlite_resRefreshMinutes", c.minutes);
        EXPECT_DOUBLE_EQ(m_useCase->nextFetchDelay(), c.delay);
    }
}

}  // namespace
}  // namespace quorva
