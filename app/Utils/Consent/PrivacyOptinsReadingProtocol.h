#pragma once

#include "app/Utils/Consent/PrivacyDomainModels.h"

namespace quorva {

// The consent's answer per category, for the features that only read it.
class PrivacyOptinsReadingProtocol {
public:
    virtual ~PrivacyOptinsReadingProtocol() = default;
    // Every category unknown while no valid consent is stored.
    virtual PrivacyOptins getOptins() const = 0;
};

}  // namespace quorva
