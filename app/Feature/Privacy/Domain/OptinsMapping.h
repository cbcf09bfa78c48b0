#pragma once

#include "app/Utils/Consent/PrivacyDomainModels.h"
#include "app/Utils/Consent/VendorOptinStates.h"

namespace quorva {

// Which consent category drives which tracking vendor.
class OptinsMapping {
public:
    static VendorOptinStates map(const PrivacyOptins& optins) {
        return VendorOptinStates{optins.adOptimization, optins.audienceMeasure, optins.pushAdaptation,
                                 optins.audienceMeasure};
    }
};

}  // namespace quorva
