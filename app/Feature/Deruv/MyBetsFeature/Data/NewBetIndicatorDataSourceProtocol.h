#pragma once

namespace quorva {

// The flag that makes the bet-slip container show a badge for a new bet.
class NewBetIndicatorDataSourceProtocol {
public:
    virtual ~NewBetIndicatorDataSourceProtocol() = default;
    virtual bool isNewBetIndicatorEnabled() const = 0;
    virtual void setNewBetIndicator(bool isEnabled) = 0;
};

}  // namespace quorva
