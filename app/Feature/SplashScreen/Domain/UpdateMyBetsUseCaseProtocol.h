#pragma once

namespace quorva {

// Matches the player's validated bet slips against a new results database.
class UpdateMyBetsUseCaseProtocol {
public:
    virtual ~UpdateMyBetsUseCaseProtocol() = default;
    virtual void updateOddsBettingResults() = 0;
    virtual void updateBoostedOddsResults() = 0;
    virtual void updateTombraSportsResults() = 0;
};

}  // namespace quorva
