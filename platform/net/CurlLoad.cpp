/*
 * Runs the loader on a separate thread and hands callers one shared future, created under the
 * mutex by whichever call comes first.
 */
#include "platform/net/CurlLoad.h"

#include <utility>

namespace platform {

CurlLoad::CurlLoad(Loader loader) : m_loader(std::move(loader)) {}

void CurlLoad::begin() {
    std::lock_guard lock(m_mutex);
    if (!m_loading.valid()) beginLocked();
}

std::shared_ptr<const CurlLibrary> CurlLoad::library() {
    std::shared_future<std::shared_ptr<const CurlLibrary>> loading;
    {
        std::lock_guard lock(m_mutex);
        if (!m_loading.valid()) beginLocked();
        loading = m_loading;
    }
    // Waits outside the lock, so begin() is not held up by a running load.
    return loading.get();
}

void CurlLoad::beginLocked() { m_loading = std::async(std::launch::async, m_loader).share(); }

}  // namespace platform
