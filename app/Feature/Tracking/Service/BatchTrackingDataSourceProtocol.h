#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>

namespace quorva {

// The running total of stakes in the push profile.
class BatchTrackingDataSourceProtocol {
public:
    virtual ~BatchTrackingDataSourceProtocol() = default;
    // The serial queue the updates run on.
    virtual std::shared_ptr<platform::DispatchQueueProtocol> queue() const = 0;
    // Callers submit it on `queue()`.
    virtual void incrementTotalStake(double amount) = 0;
};

}  // namespace quorva
