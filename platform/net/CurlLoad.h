#pragma once

#include "platform/net/CurlLibrary.h"

#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace platform {

// One load of libcurl, on a thread of its own, begun by the first caller that needs the library.
// A start can hold it back: loading curl and the libraries it pulls in takes tens of
// milliseconds of CPU, which the first frame would otherwise share. While it is held back,
// whoever needs the library waits, and the load begins only when asked.
class CurlLoad {
public:
    using Loader = std::function<std::shared_ptr<const CurlLibrary>()>;

    // `waiting` is told, on the caller's thread, each time a caller begins to wait for a
    // held-back load.
    explicit CurlLoad(Loader loader, std::function<void()> waiting = {});

    // Until `begin`, `library` waits instead of beginning the load. Does nothing once begun.
    void holdBack();
    // Begins the load unless it has begun, and ends a hold.
    void begin();
    // The library once loaded: waits for the load, and begins it unless it is held back.
    std::shared_ptr<const CurlLibrary> library();

private:
    void beginLocked();

    Loader m_loader;
    std::function<void()> m_waiting;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_heldBack = false;
    std::shared_future<std::shared_ptr<const CurlLibrary>> m_loading;
};

}  // namespace platform
