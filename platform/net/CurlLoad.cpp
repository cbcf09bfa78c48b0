#include "platform/net/CurlLoad.h"

#include <utility>

namespace platform {

CurlLoad::CurlLoad(Loader loader, std::function<void()> waiting)
    : m_loader(std::move(loader)), m_waiting(std::move(waiting)) {}

void CurlLoad::holdBack() {
    std::lock_guard lock(m_mutex);
    if (!m_loading.valid()) m_heldBack = true;
}

void CurlLoad::begin() {
    {
        std::lock_guard lock(m_mutex);
        m_heldBack = false;
        if (!m_loading.valid()) beginLocked();
    }
    m_released.notify_all();
}

std::shared_ptr<const CurlLibrary> CurlLoad::library() {
    std::shared_future<std::shared_ptr<const CurlLibrary>> loading;
    {
        std::unique_lock lock(m_mutex);
        if (m_heldBack && m_waiting) m_waiting();
        m_released.wait(lock, [this] { return !m_heldBack; });
        if (!m_loading.valid()) beginLocked();
        loading = m_loading;
    }
    return loading.get();
}

void CurlLoad::beginLocked() { m_loading = std::async(std::launch::async, m_loader).share(); }

}  // namespace platform
