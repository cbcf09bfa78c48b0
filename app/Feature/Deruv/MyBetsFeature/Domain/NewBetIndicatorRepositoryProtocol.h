#pragma once

namespace quorva {

// The persistent flag behind the new-bet badge.
class NewBetIndicatorRepositoryProtocol {
public:
    virtual ~NewBetIndicatorRepositoryProtocol() = default;
    virtual void setNewBetIndicator(bool enabled) = 0;
    // False until written.
    virtual bool isNewBetIndicatorEnabled() const = 0;
};

}  // namespace quorva
