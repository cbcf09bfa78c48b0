#pragma once

namespace quorva {

// Whether live-score notifications may reach the player: the push consent and the system's
// permission must both allow them.
enum class LiveNotificationsOptinState { optOutFromSystem, optOutFromCookies, optIn };

// Why switching live-score notifications on was refused.
enum class SetLiveNotificationOptinError { optOutFromSystem, optOutFromCookies };

}  // namespace quorva
