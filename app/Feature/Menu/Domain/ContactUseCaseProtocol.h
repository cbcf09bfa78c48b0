#pragma once

#include "platform/core/Url.h"

#include <string>

namespace quorva {

// Customer service's number and FAQ from the remote configuration, with their in-app defaults.
class ContactUseCaseProtocol {
public:
    virtual ~ContactUseCaseProtocol() = default;
    virtual std::string phoneLabel() const = 0;
    virtual platform::Url phoneUrl() const = 0;
    virtual platform::Url faqUrl() const = 0;
};

}  // namespace quorva
