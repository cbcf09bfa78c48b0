/*
 * Pins the arithmetic that turns elapsed time and an offset into a place in a repeating shimmer
 * cycle, first with a table of worked cases, then by comparing two neighbours over two full
 * cycles.
 */
#include "app/Utils/Loaders/ShimmerPhase.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using std::chrono::milliseconds;

TEST(ShimmerPhase, PositionInTheCycle_FromElapsedTimeAndOffset) {
    struct Case {
        const char* name;
        milliseconds elapsed;
        int offset;
        int hundredths;
        bool fromOpaque;
        double fraction;
    };
    // The rows fit 20 + elapsed / 40 ms - 10 × offset, wrapped into 0 to 99. At 1239 ms the
    // division gives 30, hence 50; offset 3 gives -10, hence 90. From 50 up the fade starts
    // opaque, and the fraction is the distance into that half: 40 / 50 = 0.8.
    const Case cases[] = {
        {"start", milliseconds(0), 0, 20, false, 0.4},
        {"offset one is 10 hundredths earlier", milliseconds(0), 1, 10, false, 0.2},
        {"exactly 50 begins opaque", milliseconds(1200), 0, 50, true, 0.0},
        {"exactly 0 begins transparent", milliseconds(3200), 0, 0, false, 0.0},
        {"negative remainder wraps", milliseconds(0), 3, 90, true, 0.8},
        {"truncates towards zero", milliseconds(1239), 0, 50, true, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto phase = ShimmerPhase::at(c.elapsed, c.offset);
        EXPECT_EQ(phase.hundredths, c.hundredths);
        EXPECT_EQ(phase.fromOpaque, c.fromOpaque);
        EXPECT_DOUBLE_EQ(phase.fractionComplete, c.fraction);
    }
}

TEST(ShimmerPhase, NeighboursWithOffsetsZeroAndOneAreFourTenthsOfASecondApart) {
    for (int ms = 0; ms < 8000; ms += 370) {
        SCOPED_TRACE(ms);
        const auto first = ShimmerPhase::at(milliseconds(ms), 0);
        const auto second = ShimmerPhase::at(milliseconds(ms), 1);
        // Adding 100 keeps the difference positive across the wrap: 5 against 95 gives 10.
        EXPECT_EQ((first.hundredths - second.hundredths + 100) % 100, 10);
    }
}

}  // namespace
}  // namespace quorva
