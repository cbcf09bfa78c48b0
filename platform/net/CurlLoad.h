#pragma once

#include "platform/net/CurlLibrary.h"

#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace platform {

// One load of libcurl, on a thread of its own, begun by a start ahead of its first request or by
// the first caller that needs the library.
class CurlLoad {
public:
    using Loader = std::function<std::shared_ptr<const CurlLibrary>()>;

    explicit CurlLoad(Loader loader);

    // Begins the load unless it has begun.
    void begin();
    // The library once loaded: waits for the load, and begins it unless it has begun.
    std::shared_ptr<const CurlLibrary> library();

private:
    void beginLocked();

    Loader m_loader;
    std::mutex m_mutex;
    std::shared_future<std::shared_ptr<const CurlLibrary>> m_loading;
};

}  // namespace platform
