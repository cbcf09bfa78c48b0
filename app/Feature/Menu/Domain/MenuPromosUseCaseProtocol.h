#pragma once

#include <functional>

namespace quorva {

// What the menu needs of the promotions: whether a promotion is new to the player (answered
// on the main queue) and marking the latest one as seen.
class MenuPromosUseCaseProtocol {
public:
    virtual ~MenuPromosUseCaseProtocol() = default;
    virtual void hasNewPromo(std::function<void(bool)> completion) = 0;
    virtual void saveLastPromoId() = 0;
};

}  // namespace quorva
