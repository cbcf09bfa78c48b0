#pragma once

#include "app/Data/Source/Api/MoyaPluginUtility.h"
#include "app/Data/Source/Api/ZNTApiTarget.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Clock.h"
#include "platform/net/HttpTransportProtocol.h"

#include <memory>

namespace quorva {

// Sends ZNTApiTarget requests: maps the target to an HTTP request (URL = base URL plus path
// and query, method, body, headers), lets the plug-ins prepare it, sends it on the transport
// and delivers the result on the callback queue (the main queue). No status is rejected here.
class MoyaProvider {
public:
    MoyaProvider(std::shared_ptr<platform::HttpTransportProtocol> transport,
                 std::shared_ptr<platform::DispatchQueueProtocol> callbackQueue,
                 std::shared_ptr<const platform::ClockProtocol> clock, MoyaPlugins plugins);

    std::shared_ptr<platform::HttpTask> request(const ZNTApiTarget& target, platform::HttpCompletion completion) const;

    // The request as it would leave, after the plug-ins' preparation.
    platform::HttpRequest urlRequest(const ZNTApiTarget& target) const;
    // The endpoint mapping alone: URL, method, headers and body of the target.
    platform::HttpRequest endpoint(const ZNTApiTarget& target) const;

    const MoyaPlugins& plugins() const { return m_plugins; }

private:
    std::shared_ptr<platform::HttpTransportProtocol> m_transport;
    std::shared_ptr<platform::DispatchQueueProtocol> m_callbackQueue;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
    MoyaPlugins m_plugins;
};

}  // namespace quorva
