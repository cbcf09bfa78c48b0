/*
 * Drives an operation queue by hand: operations start when the manual queue is pumped, and each
 * holds its slot until the test calls the finish callback it kept. That makes slot use visible
 * step by step under limits, cancellation and finishing from another thread. The last tests use a
 * single operation without a queue, to check its states and lifetime.
 */
#include "platform/concurrency/ConcurrentOperation.h"
#include "platform/concurrency/ManualQueue.h"
#include "platform/concurrency/OperationQueue.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Operations whose finish callbacks the test keeps, to finish them when it chooses.
class OperationQueueTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualQueue> m_queue = std::make_shared<ManualQueue>();
    // Built from m_queue, which must stay declared above it.
    OperationQueue m_operations{m_queue};
    std::vector<std::string> m_started;
    std::map<std::string, ConcurrentOperation::FinishCallback> m_finish;

    std::shared_ptr<ConcurrentOperation> makeOperation(const std::string& name) {
        // The work only records its start and stores the callback. Returning from it does not
        // finish the operation, so the slot stays taken.
        return std::make_shared<ConcurrentOperation>([this, name](ConcurrentOperation::FinishCallback finish) {
            m_started.push_back(name);
            m_finish[name] = std::move(finish);
        });
    }

    void finish(const std::string& name) {
        // Throws if the operation has not started, since its callback is stored only then. The
        // entry stays in the map after the call.
        auto callback = m_finish.at(name);
        callback();
    }
};

TEST_F(OperationQueueTest, LimitTwo_LaterOperationsWaitForAFreeSlotInOrder) {
    m_operations.setMaxConcurrentOperationCount(2);
    for (const char* name : {"a", "b", "c", "d"}) m_operations.addOperation(makeOperation(name));

    EXPECT_TRUE(m_started.empty()) << "started on the queue, not inside addOperation";
    m_queue->runUntilIdle();
    EXPECT_EQ(m_started, (std::vector<std::string>{"a", "b"}));

    // Finishing b before a shows that either slot will do, and that the freed one goes to c, the
    // longest waiting.
    finish("b");
    m_queue->runUntilIdle();
    EXPECT_EQ(m_started, (std::vector<std::string>{"a", "b", "c"}));

    finish("a");
    m_queue->runUntilIdle();
    EXPECT_EQ(m_started, (std::vector<std::string>{"a", "b", "c", "d"}));
    // Four were added and two finished; c and d are still running and still counted.
    EXPECT_EQ(m_operations.operationCount(), 2u);
}

TEST_F(OperationQueueTest, LimitTwo_NeverFinishingOperationsBlockEveryLaterOne) {
    m_operations.setMaxConcurrentOperationCount(2);
    for (const char* name : {"a", "b", "c"}) m_operations.addOperation(makeOperation(name));

    // Repeated pumping shows that time on the queue alone never frees a slot; only a finish does.
    for (int round = 0; round < 3; ++round) m_queue->runUntilIdle();

    EXPECT_EQ(m_started, (std::vector<std::string>{"a", "b"}));
    // The count includes c, which has not started, as well as the two running.
    EXPECT_EQ(m_operations.operationCount(), 3u);
}

TEST_F(OperationQueueTest, CancelledBeforeStart_NeverRunsAndFreesNoOtherSlot) {
    m_operations.setMaxConcurrentOperationCount(1);
    auto a = makeOperation("a");
    auto b = makeOperation("b");
    auto c = makeOperation("c");
    for (const auto& operation : {a, b, c}) m_operations.addOperation(operation);
    m_queue->runUntilIdle();

    // Here b is still waiting behind a. It must end up finished without running, and let c have
    // the slot when a finishes.
    b->cancel();
    finish("a");
    m_queue->runUntilIdle();

    EXPECT_EQ(m_started, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(b->isFinished());
}

TEST_F(OperationQueueTest, CancelledAfterItsStartWasQueued_FinishesWithoutRunning) {
    m_operations.setMaxConcurrentOperationCount(1);
    auto a = makeOperation("a");
    auto b = makeOperation("b");
    m_operations.addOperation(a);
    m_operations.addOperation(b);

    // Nothing has been pumped, so a has not run, though its start may already be queued. It must
    // still finish, or it would hold the only slot and b would never start.
    a->cancel();
    m_queue->runUntilIdle();

    EXPECT_EQ(m_started, (std::vector<std::string>{"b"}));
}

TEST_F(OperationQueueTest, CancelAll_DropsWaitingAndTellsRunningOnes) {
    m_operations.setMaxConcurrentOperationCount(1);
    auto a = makeOperation("a");
    auto b = makeOperation("b");
    m_operations.addOperation(a);
    m_operations.addOperation(b);
    m_queue->runUntilIdle();

    // The two are treated differently: a is running and is only marked cancelled, while b is
    // waiting and will never start.
    m_operations.cancelAllOperations();
    EXPECT_TRUE(a->isCancelled());
    EXPECT_FALSE(a->isFinished()) << "a running operation finishes on its own";
    // Until this call a is still unfinished and counted; afterwards the count can reach zero.
    finish("a");
    m_queue->runUntilIdle();

    EXPECT_EQ(m_started, (std::vector<std::string>{"a"}));
    EXPECT_EQ(m_operations.operationCount(), 0u);
}

TEST_F(OperationQueueTest, RaisingTheLimit_StartsWaitingOperations) {
    // A limit of zero holds everything back, so additions pile up without starting.
    m_operations.setMaxConcurrentOperationCount(0);
    for (const char* name : {"a", "b", "c"}) m_operations.addOperation(makeOperation(name));
    m_queue->runUntilIdle();
    EXPECT_TRUE(m_started.empty());

    // Changing the limit must itself schedule the waiting operations, as nothing is added or
    // finished afterwards to trigger it.
    m_operations.setMaxConcurrentOperationCount(OperationQueue::defaultMaxConcurrentOperationCount);
    m_queue->runUntilIdle();

    EXPECT_EQ(m_started, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(OperationQueueTest, FinishFromAnotherThread_FreesTheSlot) {
    m_operations.setMaxConcurrentOperationCount(1);
    m_operations.addOperation(makeOperation("a"));
    m_operations.addOperation(makeOperation("b"));
    m_queue->runUntilIdle();

    // The callback is copied out of the map on this thread, so the other thread never touches
    // m_finish. The next start still happens on the pumped queue.
    std::thread network([callback = m_finish.at("a")] { callback(); });
    network.join();
    m_queue->runUntilIdle();

    EXPECT_EQ(m_started, (std::vector<std::string>{"a", "b"}));
}

TEST(ConcurrentOperation, Finish_TwiceIsHarmless) {
    ConcurrentOperation::FinishCallback kept;
    auto operation = std::make_shared<ConcurrentOperation>(
        [&](ConcurrentOperation::FinishCallback finish) { kept = std::move(finish); });
    int observed = 0;
    operation->addFinishObserver([&] { ++observed; });

    operation->start();
    EXPECT_TRUE(operation->isExecuting());
    EXPECT_FALSE(operation->isFinished());
    kept();
    // The second call must neither notify the observer again nor disturb the finished state.
    kept();

    EXPECT_TRUE(operation->isFinished());
    EXPECT_FALSE(operation->isExecuting());
    EXPECT_EQ(observed, 1);
    EXPECT_TRUE(operation->isConcurrent());
}

TEST(ConcurrentOperation, FinishCallback_KeepsTheOperationAlive) {
    ConcurrentOperation::FinishCallback kept;
    auto operation = std::make_shared<ConcurrentOperation>(
        [&](ConcurrentOperation::FinishCallback finish) { kept = std::move(finish); });
    // Watches the lifetime without extending it.
    std::weak_ptr<ConcurrentOperation> watch = operation;
    operation->start();

    // From here the kept callback is the only owner, so work still in progress can finish although
    // its creator has let go.
    operation.reset();
    ASSERT_FALSE(watch.expired());
    kept();
    EXPECT_TRUE(watch.lock()->isFinished());
    // Finishing did not drop the reference; clearing the callback does, and the operation is then
    // destroyed.
    kept = nullptr;

    EXPECT_TRUE(watch.expired());
}

TEST(ConcurrentOperation, CancelledBeforeStart_FinishesWithoutRunningItsWork) {
    bool ran = false;
    auto operation = std::make_shared<ConcurrentOperation>(
        [&](ConcurrentOperation::FinishCallback finish) {
            ran = true;
            finish();
        });

    operation->cancel();
    // The work never gets its finish callback here, so start has to finish the cancelled operation
    // itself.
    operation->start();

    EXPECT_FALSE(ran);
    EXPECT_TRUE(operation->isFinished());
}

}  // namespace
}  // namespace platform
