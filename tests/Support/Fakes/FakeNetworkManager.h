/*
 * Hands out a real platform reachability manager, built in one of two ways so a test can choose
 * between online and offline.
 */
#pragma once

#include "app/Data/Source/Api/NetworkManager.h"
#include "platform/reachability/NetworkReachabilityManager.h"

#include <memory>

namespace quorva::test {

// Reachable (through the loopback host) unless built with `false`.
class FakeNetworkManager final : public NetworkManagerProtocol {
public:
    // For the offline case the manager gets a callback that answers false; the online case passes
    // no callback and names the loopback host.
    explicit FakeNetworkManager(bool reachable = true)
        : m_manager(reachable ? std::make_unique<platform::NetworkReachabilityManager>("127.0.0.1", nullptr)
                              : std::make_unique<platform::NetworkReachabilityManager>("quorva.example",
                                                                                        [] { return false; })) {}
    // The pointer stays owned by the fake, so callers must not delete it or keep it longer than
    // the fake lives.
    const platform::NetworkReachabilityManager* manager() const override { return m_manager.get(); }

private:
    std::unique_ptr<platform::NetworkReachabilityManager> m_manager;
};

}  // namespace quorva::test
