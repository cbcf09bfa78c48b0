#pragma once

namespace quorva {

// Deletes the validated bet slips too old to keep, with their live-notification events.
class CleanValidatedBetSlipUseCaseProtocol {
public:
    virtual ~CleanValidatedBetSlipUseCaseProtocol() = default;
    virtual void cleanValidatedBetSlips() = 0;
};

}  // namespace quorva
