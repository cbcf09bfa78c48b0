/*
 * Answers a request for image bytes from the disk cache or, failing that, over HTTP. Both ways end
 * in the same completion on the given queue, with absent bytes standing for any failure. A
 * successful answer is handed to the cache before the completion gets it.
 */
#include "app/Utils/Images/RemoteImageLoader.h"

namespace quorva {

RemoteImageLoader::RemoteImageLoader(std::shared_ptr<platform::HttpTransportProtocol> transport,
                                     std::shared_ptr<ImageDiskCache> cache,
                                     std::shared_ptr<platform::DispatchQueueProtocol> queue,
                                     std::shared_ptr<platform::DispatchQueueProtocol> storeQueue)
    : m_transport(std::move(transport)),
      m_cache(std::move(cache)),
      m_queue(std::move(queue)),
      m_storeQueue(std::move(storeQueue)) {}

std::shared_ptr<platform::HttpTask> RemoteImageLoader::load(const std::string& url, Completion completion) {
    if (auto cached = m_cache->data(url)) {
        m_queue->async([completion = std::move(completion), bytes = std::move(*cached)]() mutable {
            completion(std::move(bytes));
        });
        return nullptr;
    }
    platform::HttpRequest request;
    request.url = url;
    // Bounds the download by the cache's own limit for one image.
    request.maxBodySize = ImageDiskCache::kMaximumImageBytes;
    // The callback holds the cache and store queue themselves, not this loader, so it can still
    // run after the loader is gone.
    return m_transport->send(std::move(request), m_queue,
                             [cache = m_cache, storeQueue = m_storeQueue, url,
                              completion = std::move(completion)](platform::HttpResult result) {
                                 // A 204 with no body, or a 304, counts as a failure here: it is
                                 // not stored.
                                 if (!result.isSuccess() || result.value().statusCode < 200 ||
                                     result.value().statusCode >= 300 || result.value().body.empty()) {
                                     completion(std::nullopt);
                                     return;
                                 }
                                 if (storeQueue) {
                                     storeQueue->async([cache, url, bytes = result.value().body] { cache->store(url, bytes); });
                                 } else {
                                     // Without a store queue the write runs first, so the
                                     // completion waits for it.
                                     cache->store(url, result.value().body);
                                 }
                                 completion(result.value().body);
                             });
}

}  // namespace quorva
