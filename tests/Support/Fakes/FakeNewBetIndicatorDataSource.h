/*
 * Keeps the new-bet flag in a field and counts how often it is written.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorDataSourceProtocol.h"

namespace quorva::test {

// The my-bets flag, in memory.
class FakeNewBetIndicatorDataSource final : public NewBetIndicatorDataSourceProtocol {
public:
    explicit FakeNewBetIndicatorDataSource(bool isEnabled = false) : enabled(isEnabled) {}
    bool isNewBetIndicatorEnabled() const override { return enabled; }
    void setNewBetIndicator(bool isEnabled) override {
        enabled = isEnabled;
        // Counts writes that leave the value unchanged too, but not the starting value given to
        // the constructor.
        ++writes;
    }
    bool enabled;
    int writes = 0;
};

}  // namespace quorva::test
