#pragma once

#include "app/Utils/Consent/PrivacyDomainModels.h"

namespace quorva {

// Whether live-score notifications may reach the player: the push consent and the system's
// permission must both allow them.
enum class LiveNotificationsOptinState { optOutFromSystem, optOutFromCookies, optIn };

// Why switching live-score notifications on was refused.
enum class SetLiveNotificationOptinError { optOutFromSystem, optOutFromCookies };

// The consent decides first: without it the system's answer does not matter.
constexpr LiveNotificationsOptinState liveNotificationsOptinState(OptinState pushAdaptation, bool isSystemAuthorized) {
    if (pushAdaptation != OptinState::optin) return LiveNotificationsOptinState::optOutFromCookies;
    return isSystemAuthorized ? LiveNotificationsOptinState::optIn : LiveNotificationsOptinState::optOutFromSystem;
}

}  // namespace quorva
