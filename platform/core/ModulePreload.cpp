/*
 * Runs a load at most once, whether the worker or a caller gets there first: both go through
 * loadUnlessStarted, where a state kept under the mutex picks the one that loads.
 */
#include "platform/core/ModulePreload.h"

#include <utility>

namespace platform {

ModulePreload::ModulePreload(Load load) : m_load(std::move(load)) {}

void ModulePreload::start(DispatchQueueProtocol& worker) {
    {
        std::lock_guard lock(m_mutex);
        if (m_state != State::idle) return;
        m_state = State::queued;
    }
    // Queued after the lock is released, since a worker that ran the job at once would lock the
    // same mutex.
    worker.async([this] { loadUnlessStarted(); });
}

const ModuleLoader& ModulePreload::get() {
    loadUnlessStarted();
    std::unique_lock lock(m_mutex);
    m_loaded.wait(lock, [this] { return m_state == State::loaded; });
    return m_module;
}

void ModulePreload::loadUnlessStarted() {
    {
        std::lock_guard lock(m_mutex);
        // A queued state does not stop the caller: get overtakes the waiting job, which later
        // finds nothing to do.
        if (m_state == State::loading || m_state == State::loaded) return;
        m_state = State::loading;
    }
    // Loaded outside the lock: the module's own initialisation may take a while.
    ModuleLoader module = m_load();
    {
        std::lock_guard lock(m_mutex);
        m_module = std::move(module);
        m_state = State::loaded;
    }
    m_loaded.notify_all();
}

}  // namespace platform
