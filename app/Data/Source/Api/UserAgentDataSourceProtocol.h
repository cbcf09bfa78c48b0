#pragma once

#include <string>

namespace quorva {

// The "User-Agent" the HTTP client sends by default; empty when it sends none.
class UserAgentDataSourceProtocol {
public:
    virtual ~UserAgentDataSourceProtocol() = default;
    virtual std::string userAgent() const = 0;
};

}  // namespace quorva
