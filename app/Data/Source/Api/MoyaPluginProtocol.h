#pragma once

#include "app/Data/Source/Api/ZNTApiTarget.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpTransportProtocol.h"

namespace quorva {

// A hook into every exchange of a provider: change the request before it leaves, watch it
// leave, watch the result arrive. Plug-ins run in the order of the provider's list.
class MoyaPluginProtocol {
public:
    virtual ~MoyaPluginProtocol() = default;

    virtual void prepare(platform::HttpRequest& /*request*/, const ZNTApiTarget& /*target*/) const {}
    virtual void willSend(const platform::HttpRequest& /*request*/, const ZNTApiTarget& /*target*/) const {}
    virtual void didReceive(const platform::HttpResult& /*result*/, const platform::HttpRequest& /*request*/,
                            const ZNTApiTarget& /*target*/) const {}
};

}  // namespace quorva
