#pragma once

#include <string>

namespace quorva {

// Opens a new mail to the operator's address.
class EmailServiceProtocol {
public:
    virtual ~EmailServiceProtocol() = default;
    virtual void sendEmail(const std::string& body, const std::string& subject) = 0;
};

}  // namespace quorva
