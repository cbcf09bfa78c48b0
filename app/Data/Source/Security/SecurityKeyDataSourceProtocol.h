#pragma once

#include <functional>
#include <string>

namespace quorva {

class SecurityKeyDataSourceProtocol {
public:
    virtual ~SecurityKeyDataSourceProtocol() = default;

    // Returns at once; the completion gets the key, or the empty text when it cannot be read.
    // It runs on the reader's own queue, never on the caller's.
    virtual void get(const std::string& name, std::function<void(std::string)> completion) = 0;
};

}  // namespace quorva
