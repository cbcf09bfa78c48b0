#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBetSlipDomainModel.h"
#include "app/Utils/Models/BetSlipType.h"
#include "platform/core/Result.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

// Whether a stored slip may be shared as a picture.
enum class BetSlipValidationStatus {
    validated,
    // The remote cart service does not report the slip's cart as validated.
    notValidated,
    canceled,
    tombraSportsNotResulted,
    // May be shared, but its potential winnings reach the threshold.
    maxPotentialWinnings,
};

enum class BetShareError {
    betSlipNotFound,
    serviceCartNotFound,
    serviceCartOther,
};

// Reads a stored slip for the share screens, and decides whether it may be shared. My bets
// holds this protocol; the share feature implements it.
class BetShareUseCaseProtocol {
public:
    using ValidationResult = platform::Result<BetSlipValidationStatus, BetShareError>;
    using ValidationCompletion = std::function<void(ValidationResult)>;

    virtual ~BetShareUseCaseProtocol() = default;

    // The stored slip as a domain model, read on the caller's thread; none when it is not
    // stored (or a pool-game slip's grid is unknown).
    virtual std::optional<BaseValidatedBetSlipDomainModel> getValidatedBetSlip(const std::string& betSlipId,
                                                                               const BetSlipType& type) = 0;
    // True when the answer comes later (a remote check was started; the completion then runs
    // on the main queue); false when the completion has already run, on the caller's thread.
    virtual bool getBetSlipValidationStatus(const std::string& betSlipId, const BetSlipType& type,
                                            ValidationCompletion completion) = 0;
};

}  // namespace quorva
