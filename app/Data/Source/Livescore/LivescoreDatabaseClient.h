#pragma once

#include "platform/realtimedb/RealtimeDatabaseClientProtocol.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace quorva {

// The live-score tree, opened at its first observation: the app's one client is made at
// launch, before the remote configuration that names the tree's address has arrived.
class LivescoreDatabaseClient final : public platform::RealtimeDatabaseClientProtocol {
public:
    using Open = std::function<std::shared_ptr<platform::RealtimeDatabaseClientProtocol>()>;

    explicit LivescoreDatabaseClient(Open open) : m_open(std::move(open)) {}

    [[nodiscard]] platform::Cancellable observe(const std::string& path, OnValue onValue, OnCancel onCancel) override {
        std::shared_ptr<platform::RealtimeDatabaseClientProtocol> client;
        {
            std::lock_guard lock(m_mutex);
            if (!m_client && m_open) m_client = m_open();
            client = m_client;
        }
        if (!client) {
            if (onCancel) onCancel("no live-score database");
            return platform::Cancellable();
        }
        return client->observe(path, std::move(onValue), std::move(onCancel));
    }

private:
    Open m_open;
    std::mutex m_mutex;
    std::shared_ptr<platform::RealtimeDatabaseClientProtocol> m_client;
};

}  // namespace quorva
