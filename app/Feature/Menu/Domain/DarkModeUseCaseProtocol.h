#pragma once

#include "platform/reactive/Cancellable.h"

#include <cstdint>
#include <functional>

namespace quorva {

// The player's appearance choice: 0 follow the system, 1 dark, 2 light.
class DarkModeUseCaseProtocol {
public:
    virtual ~DarkModeUseCaseProtocol() = default;
    virtual std::int64_t rawMode() const = 0;
    // Called with each new setting until the token ends.
    virtual platform::Cancellable observeRawMode(std::function<void(std::int64_t)> onChange) = 0;
};

}  // namespace quorva
