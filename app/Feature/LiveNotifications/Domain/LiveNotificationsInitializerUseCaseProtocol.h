#pragma once

#include "app/Utils/Consent/PrivacyDomainModels.h"

namespace quorva {

// Sets the live-score notifications up once the push-adaptation consent is given.
class LiveNotificationsInitializerUseCaseProtocol {
public:
    virtual ~LiveNotificationsInitializerUseCaseProtocol() = default;
    virtual void setup(OptinState pushAdaptation) = 0;
};

}  // namespace quorva
