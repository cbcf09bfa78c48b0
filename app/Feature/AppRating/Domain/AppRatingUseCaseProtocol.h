#pragma once

#include "app/Feature/AppRating/Domain/AppRatingRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Whether to ask the player to rate the app now. The counters it reads are written by their
// owners (start-up, version check, my bets) through the rating repository, which they reach
// through this use case.
class AppRatingUseCaseProtocol {
public:
    virtual ~AppRatingUseCaseProtocol() = default;
    // The whole rule: false at the first part that fails.
    virtual bool shouldShowRatingPopup() const = 0;
    virtual bool isSessionNumberReached() const = 0;
    virtual bool isFirstUseDelayElapsed() const = 0;
    virtual bool isNewProposalDelayElapsed() const = 0;
    virtual bool hasWonBetRecently() const = 0;
    // After a proposal: a new run of sessions, a new won bet and the proposal delay are needed.
    virtual void didShowRatingPopup() = 0;
    // The counters, for the screens and checks that write them.
    virtual std::shared_ptr<AppRatingRepositoryProtocol> repository() const = 0;
};

}  // namespace quorva
