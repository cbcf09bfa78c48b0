/*
 * Places an elapsed time in the pulse cycle and works out which fade it falls in and how far along
 * that fade is.
 */
#include "app/Utils/Loaders/ShimmerPhase.h"

namespace quorva {

ShimmerPhase ShimmerPhase::at(platform::Duration elapsed, int initialOffset) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    // One second with offset 3 gives 25 + 20 - 30 = 15: fading in, 0.3 done.
    long long c = static_cast<long long>(seconds * 0.25 * 100) + 20 - 10LL * initialOffset;
    c %= 100;
    // The remainder keeps its sign: offset 3 at time zero gives -10, wrapped to 90.
    if (c < 0) {
        c += 100;
    }
    ShimmerPhase phase;
    phase.hundredths = static_cast<int>(c);
    phase.fromOpaque = c > 49;
    phase.fractionComplete = static_cast<double>(c % 50) / 50.0;
    return phase;
}

}  // namespace quorva
