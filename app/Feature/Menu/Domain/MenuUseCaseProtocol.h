#pragma once

#include "platform/core/Url.h"

namespace quorva {

// The addresses of the menu's social links.
class MenuUseCaseProtocol {
public:
    virtual ~MenuUseCaseProtocol() = default;
    virtual platform::Url newsletterUrl() const = 0;
    virtual platform::Url twitterUrl() const = 0;
    virtual platform::Url facebookUrl() const = 0;
};

}  // namespace quorva
