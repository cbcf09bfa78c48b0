/*
 * Counts haptic events in two process-wide atomic counters, so increments from several threads are
 * not lost; nothing here resets them.
 */
#include "app/Utils/Lists/HapticFeedback.h"

#include <atomic>

namespace quorva {

namespace {

std::atomic<std::size_t> successes{0};
std::atomic<std::size_t> lightImpacts{0};

}  // namespace

void HapticFeedback::notifySuccess() { ++successes; }

void HapticFeedback::impactLight() { ++lightImpacts; }

std::size_t HapticFeedback::successCount() { return successes; }

std::size_t HapticFeedback::lightImpactCount() { return lightImpacts; }

}  // namespace quorva
