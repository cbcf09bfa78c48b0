/*
 * Each release posts its own delayed check, and a check trims only if its release is still the
 * latest: with a quiet of 2 s, releases at 0 s and 1 s give one trim, at 3 s.
 */
#include "platform/concurrency/QuietHeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

QuietHeapTrim::QuietHeapTrim(DispatchQueueProtocol& queue, Duration quiet, Trim trim)
    : m_queue(queue), m_quiet(quiet), m_trim(std::move(trim)) {}

void QuietHeapTrim::noteReleased() {
    const std::uint64_t release = ++*m_latest;
    m_queue.asyncAfter(m_queue.now() + m_quiet, [latest = m_latest, release, trim = m_trim] {
        if (*latest == release) trim();
    });
}

void QuietHeapTrim::trimFreeHeap() {
#if defined(__GLIBC__)
    (void)::malloc_trim(0);
#endif
}

}  // namespace platform
