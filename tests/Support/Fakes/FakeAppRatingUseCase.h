#pragma once

#include "app/Feature/AppRating/Domain/AppRatingUseCaseProtocol.h"

namespace quorva::test {

// The rating conditions as one switch; showing the proposal resets the counters, so the
// conditions no longer hold until a test sets them again.
class FakeAppRatingUseCase final : public AppRatingUseCaseProtocol {
public:
    FakeAppRatingUseCase() = default;
    explicit FakeAppRatingUseCase(std::shared_ptr<AppRatingRepositoryProtocol> repository)
        : ratingRepository(std::move(repository)) {}

    bool shouldShowRatingPopup() const override { return conditionsMet; }
    bool isSessionNumberReached() const override { return conditionsMet; }
    bool isFirstUseDelayElapsed() const override { return conditionsMet; }
    bool isNewProposalDelayElapsed() const override { return conditionsMet; }
    bool hasWonBetRecently() const override { return conditionsMet; }
    void didShowRatingPopup() override {
        conditionsMet = false;
        ++resets;
    }
    std::shared_ptr<AppRatingRepositoryProtocol> repository() const override { return ratingRepository; }

    bool conditionsMet = false;
    int resets = 0;
    std::shared_ptr<AppRatingRepositoryProtocol> ratingRepository;
};

}  // namespace quorva::test
