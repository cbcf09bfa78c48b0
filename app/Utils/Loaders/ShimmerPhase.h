#pragma once

#include "platform/core/Clock.h"

namespace quorva {

// Where a shimmer starts in its 4-second pulse, so that every shimmer on screen pulses in step
// with one process-wide reference, shifted by its own offset.
struct ShimmerPhase {
    int hundredths = 0;   // position in the cycle, 0...99 (40 ms each)
    bool fromOpaque = false;  // 50...99 fade out, 0...49 fade in
    double fractionComplete = 0;

    bool operator==(const ShimmerPhase&) const = default;

    // `elapsed`: time since the reference; `initialOffset` in tenths of a cycle.
    static ShimmerPhase at(platform::Duration elapsed, int initialOffset);
};

}  // namespace quorva
