#pragma once

#include "platform/concurrency/QueueDispatcherProtocol.h"

namespace platform {

// Stateless: one instance serves the whole app.
class QueueDispatcher final : public QueueDispatcherProtocol {
public:
    void dispatch(DispatchQueueProtocol& queue, Work work) override;
};

}  // namespace platform
