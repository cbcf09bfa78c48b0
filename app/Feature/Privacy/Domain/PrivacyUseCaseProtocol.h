/*
 * Adds to the read-only optins the operations that change or apply them: saving an answer, asking
 * for the system permissions, and starting or refreshing the tracking with the current consent.
 */
#pragma once

#include "app/Utils/Consent/PrivacyDomainModels.h"
#include "app/Utils/Consent/PrivacyOptinsReadingProtocol.h"

#include <functional>

namespace quorva {

// The consent state as the whole app reads it.
class PrivacyUseCaseProtocol : public PrivacyOptinsReadingProtocol {
public:
    virtual bool hasValidConsent() const = 0;
    virtual void saveConsent(const PrivacyOptins& optins, ConsentSource source, ConsentAction action) = 0;
    virtual void requestPermissions(std::function<void()> completion) = 0;
    virtual void initializeTracking() = 0;
    virtual void updateTracking() = 0;
};

}  // namespace quorva
