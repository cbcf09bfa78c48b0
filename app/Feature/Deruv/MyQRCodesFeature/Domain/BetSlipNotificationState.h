#pragma once

namespace quorva {

// The expiry reminders' state, worked out on each request and never stored.
enum class BetSlipNotificationState { enabled, userDisabled, systemDisabled };

}  // namespace quorva
