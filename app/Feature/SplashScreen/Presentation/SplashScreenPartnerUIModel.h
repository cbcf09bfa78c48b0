#pragma once

#include "platform/core/Url.h"

namespace quorva {

// One partner logo of the splash screen.
struct SplashScreenPartnerUIModel {
    platform::Url imageUrl;
    bool operator==(const SplashScreenPartnerUIModel&) const = default;
};

}  // namespace quorva
