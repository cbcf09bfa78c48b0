#pragma once

#include "app/Data/Source/Api/UserAgentDataSourceProtocol.h"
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

class NetworkManager final : public NetworkManagerProtocol, public UserAgentDataSourceProtocol {
public:
    explicit NetworkManager(std::unique_ptr<platform::NetworkReachabilityManager> manager, std::string userAgent = {})
        : m_manager(std::move(manager)), m_userAgent(std::move(userAgent)) {}

    // The process-wide instance, for the backend's host as the deployment configures it.
    static std::shared_ptr<NetworkManager> shared();

    const platform::NetworkReachabilityManager* manager() const override { return m_manager.get(); }
    // The app's transport sets no default "User-Agent".
    std::string userAgent() const override { return m_userAgent; }

private:
    std::unique_ptr<platform::NetworkReachabilityManager> m_manager;
    std::string m_userAgent;
};

}  // namespace quorva
