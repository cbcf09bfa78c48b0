#include "platform/concurrency/OrderedWriter.h"

#include "platform/concurrency/ManualQueue.h"
#include "platform/concurrency/SerialQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace platform {
namespace {

// A queue that has not run yet stands for a slow disk: writes wait for the test to let them go.
TEST(OrderedWriter, WritesRunBehindTheCallerInOrderAndAFlushRunsTheWaitingOnes) {
    auto disk = std::make_shared<ManualQueue>();
    const auto writer = std::make_shared<OrderedWriter>(disk);
    std::vector<int> written;
    for (int i = 1; i <= 3; ++i) writer->write([&written, i] { written.push_back(i); });
    EXPECT_TRUE(written.empty());
    ASSERT_EQ(disk->runOne(), 1u);
    EXPECT_EQ(written, (std::vector<int>{1}));

    // Given after the others, it runs after them, before returning.
    EXPECT_EQ(writer->writeNow([&] {
        written.push_back(4);
        return written.size();
    }), 4u);
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4}));
    // The queue's own items find nothing left to write.
    disk->runUntilIdle();
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4}));

    // A write may wait for the writer from inside a write: it runs at once instead of waiting forever.
    writer->write([&] {
        writer->flush();
        written.push_back(writer->writeNow([] { return 6; }));
    });
    writer->write([&] { written.push_back(7); });
    writer->flush();
    EXPECT_EQ(written, (std::vector<int>{1, 2, 3, 4, 6, 7}));
}

TEST(OrderedWriter, WithoutAQueueEachWriteRunsInsideItsCall) {
    const auto writer = std::make_shared<OrderedWriter>(nullptr);
    int written = 0;
    writer->write([&] { ++written; });
    EXPECT_EQ(written, 1);
    EXPECT_FALSE(writer->isBehind());
}

TEST(OrderedWriter, AWriterLetGoRunsWhatIsStillWaiting) {
    auto disk = std::make_shared<ManualQueue>();
    std::vector<int> written;
    {
        const auto writer = std::make_shared<OrderedWriter>(disk);
        writer->write([&] { written.push_back(1); });
        writer->write([&] { written.push_back(2); });
    }
    EXPECT_EQ(written, (std::vector<int>{1, 2}));
    disk->runUntilIdle();
    EXPECT_EQ(written, (std::vector<int>{1, 2}));
}

// On a thread of its own: a flush waits for the write that thread is running, then runs the rest.
TEST(OrderedWriter, AFlushWaitsForTheRunningWriteAndKeepsTheOrder) {
    const auto writer = std::make_shared<OrderedWriter>(std::make_shared<SerialQueue>("test.writer"));
    std::promise<void> started;
    std::promise<void> release;
    auto released = release.get_future().share();
    std::vector<int> written;
    writer->write([&] {
        started.set_value();
        released.wait();
        written.push_back(1);
    });
    for (int i = 2; i <= 50; ++i) writer->write([&written, i] { written.push_back(i); });
    ASSERT_EQ(started.get_future().wait_for(10s), std::future_status::ready);
    auto flushed = std::async(std::launch::async, [&] { writer->flush(); });
    EXPECT_EQ(flushed.wait_for(0s), std::future_status::timeout) << "the first write still runs";
    release.set_value();
    ASSERT_EQ(flushed.wait_for(10s), std::future_status::ready);
    ASSERT_EQ(written.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(written[static_cast<std::size_t>(i)], i + 1);
}

}  // namespace
}  // namespace platform
