/*
 * Passes work straight to the `async` of the given queue.
 */
#include "platform/concurrency/QueueDispatcher.h"

#include <utility>

namespace platform {

void QueueDispatcher::dispatch(DispatchQueueProtocol& queue, Work work) {
    queue.async(std::move(work));
}

}  // namespace platform
