#pragma once

#include "app/Data/Source/Api/MoyaPluginProtocol.h"

#include <string>

namespace quorva {

// Logs each exchange: method, URL and status at INFO; headers and bodies at DEBUG only.
// The client identity is never written, and header values that carry credentials or
// signatures are masked.
class NetworkLoggerPlugin final : public MoyaPluginProtocol {
public:
    void willSend(const platform::HttpRequest& request, const ZNTApiTarget& target) const override;
    void didReceive(const platform::HttpResult& result, const platform::HttpRequest& request,
                    const ZNTApiTarget& target) const override;

    // What the logs show of a header's value.
    static std::string loggedHeaderValue(const std::string& name, const std::string& value);
    // What the logs show of a body: the text, or a byte count when it is not UTF-8 text.
    static std::string loggedBody(const std::string& body);
};

}  // namespace quorva
