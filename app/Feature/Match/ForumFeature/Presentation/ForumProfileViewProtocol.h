#pragma once

#include "platform/core/Url.h"

namespace quorva {

// What the forum member's profile screen can be told.
class ForumProfileViewProtocol {
public:
    virtual ~ForumProfileViewProtocol() = default;
    virtual void load(const platform::Url& url) = 0;
    virtual void showErrorView() = 0;
};

}  // namespace quorva
