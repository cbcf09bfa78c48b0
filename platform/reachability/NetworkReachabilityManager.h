#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Whether a host can be reached at all from this machine, without sending anything: a
// loopback host always can; another host needs a network interface that is up and is not
// the loopback one. A coarse answer, like the phone's: it says "no network", not "the host
// answers".
class NetworkReachabilityManager {
public:
    // Whether an interface other than the loopback one is up; replaceable for tests.
    using InterfaceProbe = std::function<bool()>;

    // Absent when the host is empty.
    static std::unique_ptr<NetworkReachabilityManager> make(std::string host);
    NetworkReachabilityManager(std::string host, InterfaceProbe hasExternalInterface);

    const std::string& host() const { return m_host; }
    bool isReachable() const;

    // True when an interface other than the loopback one is up.
    static bool systemHasExternalInterface();

private:
    std::string m_host;
    InterfaceProbe m_hasExternalInterface;
};

}  // namespace platform
