#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTrackingUseCaseProtocol.h"

namespace quorva {

// Builds the my-bets hits. It has the use case's operations, which forwards each unchanged,
// under a key of its own.
class MyBetsTrackingRepositoryProtocol : public MyBetsTrackingUseCaseProtocol {};

}  // namespace quorva
