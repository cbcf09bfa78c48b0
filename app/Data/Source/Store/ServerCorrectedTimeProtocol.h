#pragma once

#include "platform/core/Clock.h"

#include <optional>

namespace quorva {

// The offset between the server's clock and the device's, once a server date was fetched in
// this run; absent before.
class ServerCorrectedTimeProtocol {
public:
    virtual ~ServerCorrectedTimeProtocol() = default;
    virtual std::optional<platform::Duration> knownTimeDelta() const = 0;
};

}  // namespace quorva
