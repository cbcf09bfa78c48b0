#pragma once

#include "platform/reachability/NetworkReachabilityManager.h"

#include <memory>
#include <string>

namespace quorva {

// Reachability of the backend's web host, asked before work that needs the network.
class NetworkManagerProtocol {
public:
    virtual ~NetworkManagerProtocol() = default;
    // Absent when no manager could be made for the host.
    virtual const platform::NetworkReachabilityManager* manager() const = 0;
    // False without a manager.
    bool isReachable() const { return manager() != nullptr && manager()->isReachable(); }
};

class NetworkManager final : public NetworkManagerProtocol {
public:
    explicit NetworkManager(std::unique_ptr<platform::NetworkReachabilityManager> manager)
        : m_manager(std::move(manager)) {}

    // The process-wide instance, for the backend's host as the deployment configures it.
    static std::shared_ptr<NetworkManager> shared();

    const platform::NetworkReachabilityManager* manager() const override { return m_manager.get(); }

private:
    std::unique_ptr<platform::NetworkReachabilityManager> m_manager;
};

}  // namespace quorva
