#include "platform/concurrency/ManualQueue.h"
#include "platform/concurrency/QuietHeapTrim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace platform {
namespace {

TEST(QuietHeapTrim, TrimsOnceTheReleasesHaveBeenQuietForTheWholeWait) {
    const auto queue = std::make_shared<ManualQueue>();
    const TimePoint start = queue->now();
    std::vector<Duration> trims;
    QuietHeapTrim trim(*queue, 2s, [&] { trims.push_back(queue->now() - start); });

    // A burst of releases: one trim, counted from the last of them.
    trim.noteReleased();
    queue->advance(1500ms);
    trim.noteReleased();
    queue->advance(1s);
    trim.noteReleased();
    queue->advance(1999ms);
    EXPECT_TRUE(trims.empty());
    queue->advance(1ms);
    EXPECT_EQ(trims, (std::vector<Duration>{4500ms}));

    // A later release has a trim of its own; nothing is left waiting after it.
    trim.noteReleased();
    queue->advance(10s);
    EXPECT_EQ(trims, (std::vector<Duration>{4500ms, 6500ms}));
    EXPECT_EQ(queue->pendingCount(), 0U);
}

TEST(QuietHeapTrim, AWaitingTrimOutlivesItsOwnerHarmlessly) {
    const auto queue = std::make_shared<ManualQueue>();
    int trims = 0;
    {
        QuietHeapTrim trim(*queue, 1s, [&] { ++trims; });
        trim.noteReleased();
    }
    queue->advance(1s);
    EXPECT_EQ(trims, 1);
    // The real trim runs anywhere, with or without an allocator that trims.
    QuietHeapTrim::trimFreeHeap();
}

}  // namespace
}  // namespace platform
