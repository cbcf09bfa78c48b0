#pragma once

#include <cstddef>

namespace quorva {

// The phone's haptics where the desktop has none: each kind of feedback is only counted, so
// that screens still say when they would play one and tests can see it.
class HapticFeedback {
public:
    // After an outcome is selected or deselected.
    static void notifySuccess();
    // A favourite switch.
    static void impactLight();

    static std::size_t successCount();
    static std::size_t lightImpactCount();
};

}  // namespace quorva
