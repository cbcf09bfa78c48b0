#pragma once

#include "app/Utils/Consent/PrivacyDomainModels.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The app's only way to the consent SDK.
class TagCommanderServiceProtocol {
public:
    virtual ~TagCommanderServiceProtocol() = default;

    // Configures the SDK; once per process, before the consent is read.
    virtual void start() = 0;
    // The categories the SDK lists as accepted, in category order; empty without a list.
    virtual std::vector<PrivacyCategory> acceptedCategories() const = 0;
    virtual void saveConsent(const std::map<PrivacyCategory, bool>& consent, ConsentSource source,
                             ConsentAction action) = 0;
    virtual std::int64_t categoryId(PrivacyCategory category) const = 0;

    virtual std::optional<std::string> privacyUserId() const = 0;
    virtual std::string consentAsJson() const = 0;
    virtual bool shouldDisplayPrivacyCenter() const = 0;

    virtual void viewPrivacyCenter() = 0;
    virtual void viewVendorScreen() = 0;
    virtual void viewPrivacyPoliciesFromPrivacyCenter() = 0;
    virtual void viewBanner() = 0;
    virtual void viewPrivacyPoliciesFromBanner() = 0;
};

}  // namespace quorva
