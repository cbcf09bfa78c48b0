#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Edge coverage gathered by the compiler's basic-block hook (-fsanitize-coverage=trace-pc):
// each block hashes its address with the previous block's into a map of hit counters. After
// each input the driver folds the counters into buckets and asks whether any bucket is new.
class Coverage {
public:
    Coverage() = delete;

    static constexpr std::size_t kMapSize = 1 << 16;

    // Clears the counters before an input runs.
    static void reset();
    // Whether the last input reached an edge, or an edge count bucket, not seen before;
    // what it reached is remembered.
    static bool recordNewEdges();
    // Edges seen so far.
    static std::size_t edgeCount();
};

}  // namespace fuzz
