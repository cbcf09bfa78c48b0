#pragma once

#include "platform/core/Clock.h"

#include <memory>
#include <optional>

namespace quorva {

// The remote-configuration client's settings and fetch record, as the start-up chain uses them.
class RemoteConfigClientProtocol {
public:
    virtual ~RemoteConfigClientProtocol() = default;
    virtual void configure(platform::Duration fetchTimeout, platform::Duration minimumFetchInterval) = 0;
    virtual std::optional<platform::Date> lastFetchTime() const = 0;
};

}  // namespace quorva
