/*
 * Settles a loopback host by name alone and runs the interface probe for other hosts. Nothing is
 * cached, so a later call sees the network as it is then.
 */
#include "platform/reachability/NetworkReachabilityManager.h"

#include "platform/net/TrustedUrlRule.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

std::unique_ptr<NetworkReachabilityManager> NetworkReachabilityManager::make(std::string host) {
    if (host.empty()) return nullptr;
    return std::make_unique<NetworkReachabilityManager>(std::move(host), &systemHasExternalInterface);
}

NetworkReachabilityManager::NetworkReachabilityManager(std::string host, InterfaceProbe hasExternalInterface)
    : m_host(std::move(host)), m_hasExternalInterface(std::move(hasExternalInterface)) {}

bool NetworkReachabilityManager::isReachable() const {
    if (TrustedUrlRule::isLoopbackHost(m_host)) return true;
    // An empty probe counts as unreachable; calling it would throw.
    return m_hasExternalInterface && m_hasExternalInterface();
}

bool NetworkReachabilityManager::systemHasExternalInterface() {
    ifaddrs* interfaces = nullptr;
    // A failed query reads as no network, and there is no list to free.
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (ifaddrs* entry = interfaces; entry != nullptr && !found; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // One entry must pass every test; the first that does ends the loop.
        found = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0 &&
                entry->ifa_addr != nullptr;
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace platform
