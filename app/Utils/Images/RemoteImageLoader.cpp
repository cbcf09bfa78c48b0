#include "app/Utils/Images/RemoteImageLoader.h"

#include <cstdint>

namespace quorva {

namespace {
// Banners and logos; a picture past this is refused as it arrives.
constexpr std::uint64_t kMaxImageBytes = 8 * 1024 * 1024;
}  // namespace

RemoteImageLoader::RemoteImageLoader(std::shared_ptr<platform::HttpTransportProtocol> transport,
                                     std::shared_ptr<ImageDiskCache> cache,
                                     std::shared_ptr<platform::DispatchQueueProtocol> queue)
    : m_transport(std::move(transport)), m_cache(std::move(cache)), m_queue(std::move(queue)) {}

std::shared_ptr<platform::HttpTask> RemoteImageLoader::load(const std::string& url, Completion completion) {
    if (auto cached = m_cache->data(url)) {
        m_queue->async([completion = std::move(completion), bytes = std::move(*cached)]() mutable {
            completion(std::move(bytes));
        });
        return nullptr;
    }
    platform::HttpRequest request;
    request.url = url;
    request.maxBodySize = kMaxImageBytes;
    auto cache = m_cache;
    return m_transport->send(std::move(request), m_queue,
                             [cache, url, completion = std::move(completion)](platform::HttpResult result) {
                                 if (!result.isSuccess() || result.value().statusCode < 200 ||
                                     result.value().statusCode >= 300 || result.value().body.empty()) {
                                     completion(std::nullopt);
                                     return;
                                 }
                                 cache->store(url, result.value().body);
                                 completion(result.value().body);
                             });
}

}  // namespace quorva
