#pragma once

#include <string>

namespace quorva {

// Why no payload or body could be built for a slip; nothing is sent then.
struct BetSlipDataMatrixError {
    enum class Kind {
        timeZoneUnavailable,   // the Central European zone could not be loaded
        invalidPoolGameGrid,   // the grid's events do not match its type's event count
        invalidPoolGamePick,   // a pick that the payload cannot encode as played
        missingWinnings,       // the slip's winnings were never computed
        invalidStake,          // a stake that is missing or not a whole positive amount
    };

    Kind kind = Kind::invalidStake;
    std::string message;

    bool operator==(const BetSlipDataMatrixError&) const = default;
};

}  // namespace quorva
