#pragma once

#include "app/Utils/Consent/PrivacyDomainModels.h"

namespace quorva {

// One consent state per tracking vendor.
struct VendorOptinStates {
    OptinState adjust = OptinState::unknown;
    OptinState atInternet = OptinState::unknown;
    OptinState batch = OptinState::unknown;
    OptinState firebaseAnalytics = OptinState::unknown;

    bool operator==(const VendorOptinStates&) const = default;
};

}  // namespace quorva
