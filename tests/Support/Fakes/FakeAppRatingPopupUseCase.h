#pragma once

#include "app/Navigation/TabBar/AppRatingPopupUseCaseProtocol.h"

namespace quorva::test {

// The rating conditions as one switch; showing the proposal resets the counters, so the
// conditions no longer hold until a test sets them again.
class FakeAppRatingPopupUseCase final : public AppRatingPopupUseCaseProtocol {
public:
    bool shouldShowRatingPopup() const override { return conditionsMet; }
    void didShowRatingPopup() override {
        conditionsMet = false;
        ++resets;
    }

    bool conditionsMet = false;
    int resets = 0;
};

}  // namespace quorva::test
