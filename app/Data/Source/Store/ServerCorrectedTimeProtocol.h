#pragma once

#include "platform/core/Clock.h"

#include <functional>
#include <optional>

namespace quorva {

// The offset between the server's clock and the device's, once a server date was fetched in
// this run; absent before.
class ServerCorrectedTimeProtocol {
public:
    virtual ~ServerCorrectedTimeProtocol() = default;
    virtual std::optional<platform::Duration> knownTimeDelta() const = 0;
    // Runs `action` once the offset is known in this run: at once when it is, otherwise right
    // after the first successful fetch, on the queue that delivers it (the main queue).
    virtual void whenTimeDeltaKnown(std::function<void()> action) const = 0;
};

}  // namespace quorva
