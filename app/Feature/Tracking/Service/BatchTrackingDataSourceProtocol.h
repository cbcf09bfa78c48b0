#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/push/PushClient.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The push service's tracking: named events and the running total of stakes in the profile.
class BatchTrackingDataSourceProtocol {
public:
    virtual ~BatchTrackingDataSourceProtocol() = default;
    // The serial queue the updates run on.
    virtual std::shared_ptr<platform::DispatchQueueProtocol> queue() const = 0;
    // Callers submit it on `queue()`.
    virtual void incrementTotalStake(double amount) = 0;
    // One event, with its optional label and data; dropped while push tracking is not allowed.
    virtual void trackEvent(const std::string& name, const std::optional<std::string>& label,
                            const std::map<std::string, platform::PushValue>& data = {}) = 0;
};

}  // namespace quorva
