#pragma once

#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingUseCaseProtocol.h"

namespace quorva {

// Sends the share's hits. It has the use case's operations, which forwards each unchanged,
// under a key of its own.
class BetShareTrackingRepositoryProtocol : public BetShareTrackingUseCaseProtocol {};

}  // namespace quorva
