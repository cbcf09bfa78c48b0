#pragma once

#include "app/Utils/Consent/PrivacyDomainModels.h"

namespace quorva {

// What every outside tracking vendor offers the tracking service.
class TrackingVendorServiceProtocol {
public:
    virtual ~TrackingVendorServiceProtocol() = default;
    // First set-up with the consent state; false when the vendor's configuration is invalid.
    virtual bool initialize(OptinState optinState) = 0;
    virtual void updateOptin(OptinState optinState) = 0;
};

}  // namespace quorva
