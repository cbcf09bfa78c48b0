#pragma once

#include <cstdint>

namespace quorva {

// Where the forum pages go: a member's profile, over the screen that shows the forum.
class ForumCoordinatorProtocol {
public:
    virtual ~ForumCoordinatorProtocol() = default;
    virtual void goToForumProfile(std::int64_t userId) = 0;
};

}  // namespace quorva
