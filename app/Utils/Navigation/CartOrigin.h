#pragma once

namespace quorva {

// Which tab screen was on top when the floating bet-slip button was tapped.
enum class CartOrigin { home = 0, openBets = 1, match = 2, sports = 3, boostedOdds = 4, pool = 5, none = 6 };

}  // namespace quorva
