/*
 * Creates the shared instance on first use; the host is read once then, so later configuration
 * changes do not reach it.
 */
#include "app/Data/Source/Api/NetworkManager.h"

#include "app/Utils/Configuration/DeploymentConfiguration.h"

namespace quorva {

std::shared_ptr<NetworkManager> NetworkManager::shared() {
    static const auto instance = std::make_shared<NetworkManager>(
        platform::NetworkReachabilityManager::make(DeploymentConfiguration::shared().backendHost()));
    return instance;
}

}  // namespace quorva
