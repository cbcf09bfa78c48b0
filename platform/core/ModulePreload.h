#pragma once

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/ModuleLoader.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace platform {

// A module a screen can ask for before its first use: mapping and relocating a large module's
// libraries takes tens of milliseconds, which a worker queue then spends instead of the main
// thread. Whoever needs the module first waits for a load under way, or loads it there and then
// when the worker has not started; either way it loads once.
class ModulePreload {
public:
    using Load = std::function<ModuleLoader()>;

    explicit ModulePreload(Load load);

    ModulePreload(const ModulePreload&) = delete;
    ModulePreload& operator=(const ModulePreload&) = delete;

    // Queues the load on `worker`, unless it was started or done already. The worker must not
    // outlive this preload with the load still queued.
    void start(DispatchQueueProtocol& worker);
    // The module, loaded once.
    const ModuleLoader& get();

private:
    enum class State { idle, queued, loading, loaded };

    void loadUnlessStarted();

    Load m_load;
    std::mutex m_mutex;
    std::condition_variable m_loaded;
    State m_state = State::idle;
    ModuleLoader m_module;
};

}  // namespace platform
