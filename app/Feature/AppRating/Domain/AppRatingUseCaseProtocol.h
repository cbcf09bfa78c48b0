#pragma once

namespace quorva {

// Whether to ask the player to rate the app now. The counters it reads are written by their
// owners (start-up, version check, my bets) through the rating repository.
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
};

}  // namespace quorva
