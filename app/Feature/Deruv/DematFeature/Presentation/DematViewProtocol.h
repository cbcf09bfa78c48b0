#pragma once

namespace quorva {

// What the bet-slip area's presenter tells its container screen.
class DematViewProtocol {
public:
    virtual ~DematViewProtocol() = default;
    // The badge of the my-bets tab.
    virtual void showNewBetIndicator(bool isVisible) = 0;
};

}  // namespace quorva
