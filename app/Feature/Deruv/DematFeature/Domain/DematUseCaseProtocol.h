#pragma once

namespace quorva {

// Whether the bet-slip area shows the new-bet badge on its my-bets tab.
class DematUseCaseProtocol {
public:
    virtual ~DematUseCaseProtocol() = default;
    // Set once a shown code was kept among the player's bets, cleared when they open them.
    virtual bool isNewBetIndicatorEnabled() const = 0;
};

}  // namespace quorva
