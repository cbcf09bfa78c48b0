#pragma once

#include "app/Utils/Images/ImageDiskCache.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/net/HttpTask.h"
#include "platform/net/HttpTransportProtocol.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Fetches image bytes: from the disk cache while the entry is fresh, else from the network,
// storing successful answers. Completions run on the given queue; the answers are written to the
// cache on `storeQueue` when one is given, since each store is a synced write.
class RemoteImageLoader {
public:
    using Completion = std::function<void(std::optional<std::string> bytes)>;

    RemoteImageLoader(std::shared_ptr<platform::HttpTransportProtocol> transport, std::shared_ptr<ImageDiskCache> cache,
                      std::shared_ptr<platform::DispatchQueueProtocol> queue,
                      std::shared_ptr<platform::DispatchQueueProtocol> storeQueue = nullptr);

    // Absent task when the cache answered (the completion is still queued, never inside the call).
    std::shared_ptr<platform::HttpTask> load(const std::string& url, Completion completion);

    const std::shared_ptr<ImageDiskCache>& cache() const { return m_cache; }

private:
    std::shared_ptr<platform::HttpTransportProtocol> m_transport;
    std::shared_ptr<ImageDiskCache> m_cache;
    std::shared_ptr<platform::DispatchQueueProtocol> m_queue;
    std::shared_ptr<platform::DispatchQueueProtocol> m_storeQueue;
};

}  // namespace quorva
