#pragma once

namespace quorva {

// Status of one validated bet: its result once known, else what its live score says.
enum class BetStatus {
    ongoing,
    live,
    finishedWithoutResult,
    canceled,
    lost,
    won,
};

// Status of a whole validated slip; everything but `ongoing` is resulted.
enum class BetSlipResultStatus {
    ongoing,
    canceled,
    lost,
    won,
};

}  // namespace quorva
