#include "Coverage.h"

#include <cstring>

namespace {

std::uint8_t g_hits[fuzz::Coverage::kMapSize];
std::uint8_t g_seen[fuzz::Coverage::kMapSize];
std::size_t g_edgeCount = 0;
thread_local std::uintptr_t t_previous = 0;

// Hit counts are compared by order of magnitude, so a loop running once more is no news.
std::uint8_t bucket(std::uint8_t hits) {
    if (hits == 0) return 0;
    if (hits <= 3) return hits;
    if (hits <= 7) return 4;
    if (hits <= 15) return 8;
    if (hits <= 31) return 16;
    if (hits <= 127) return 32;
    return 64;
}

}  // namespace

// Called by every instrumented basic block, including from threads other than the driver's;
// those race on the counters, which only blurs the coverage picture.
extern "C" __attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void
__sanitizer_cov_trace_pc() {
    const auto location = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::uintptr_t hashed = (location ^ (location >> 16)) * 0x9E3779B1u;
    const std::size_t index = (hashed ^ t_previous) & (fuzz::Coverage::kMapSize - 1);
    t_previous = hashed >> 1;
    if (g_hits[index] != 0xFF) ++g_hits[index];
}

namespace fuzz {

void Coverage::reset() {
    std::memset(g_hits, 0, sizeof g_hits);
    t_previous = 0;
}

// Runs after every input over the whole map: eight counters at a time, past the empty ones.
__attribute__((no_sanitize("address", "undefined"))) bool Coverage::recordNewEdges() {
    bool news = false;
    for (std::size_t word = 0; word < kMapSize; word += sizeof(std::uint64_t)) {
        std::uint64_t eight;
        std::memcpy(&eight, g_hits + word, sizeof eight);
        if (eight == 0) continue;
        for (std::size_t i = word; i < word + sizeof eight; ++i) {
            if (g_hits[i] == 0) continue;
            const std::uint8_t bits = bucket(g_hits[i]);
            if ((g_seen[i] & bits) == bits) continue;
            if (g_seen[i] == 0) ++g_edgeCount;
            g_seen[i] |= bits;
            news = true;
        }
    }
    return news;
}

std::size_t Coverage::edgeCount() { return g_edgeCount; }

}  // namespace fuzz
