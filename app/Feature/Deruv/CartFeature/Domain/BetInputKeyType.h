#pragma once

namespace quorva {

// The key of the stake keypad that ended a stake entry: a preset stake, or another key (OK).
enum class BetInputKeyType { topStake, middleStake, bottomStake, other };

}  // namespace quorva
