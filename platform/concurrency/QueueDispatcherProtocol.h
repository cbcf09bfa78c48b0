#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"

namespace platform {

// Hands work to a queue; held by presenters that may need to hop queues.
class QueueDispatcherProtocol {
public:
    virtual ~QueueDispatcherProtocol() = default;

    // Submits the work to the queue; it never runs inside the call.
    virtual void dispatch(DispatchQueueProtocol& queue, Work work) = 0;
};

}  // namespace platform
