#pragma once

#include "app/Feature/Tracking/Service/TagCommanderServiceProtocol.h"
#include "app/Utils/Configuration/Configurations.h"
#include "platform/consent/ConsentManager.h"

#include <memory>
#include <string>

namespace quorva {

// Wraps the consent SDK: starts it with the configured consent settings and translates
// between its "PRIVACY_CAT_<id>" keys and the app's categories. Keeps no state of its own.
// A category without an identifier, a privacy id that is not a 32-bit integer or a site id
// outside 32 bits is a build configuration error and stops the process.
class TagCommanderService final : public TagCommanderServiceProtocol, public platform::ConsentManagerDelegate {
public:
    // The configuration is read at each use, so a changed consent version is seen.
    TagCommanderService(std::shared_ptr<platform::ConsentManager> sdk,
                        TagCommanderConfigurationReader configuration);

    void start() override;
    std::vector<PrivacyCategory> acceptedCategories() const override;
    void saveConsent(const std::map<PrivacyCategory, bool>& consent, ConsentSource source,
                     ConsentAction action) override;
    std::int64_t categoryId(PrivacyCategory category) const override;

    std::optional<std::string> privacyUserId() const override;
    std::string consentAsJson() const override;
    bool shouldDisplayPrivacyCenter() const override;

    void viewPrivacyCenter() override;
    void viewVendorScreen() override;
    void viewPrivacyPoliciesFromPrivacyCenter() override;
    void viewBanner() override;
    void viewPrivacyPoliciesFromBanner() override;

    // SDK callbacks: logged only.
    void consentUpdated(const std::map<std::string, std::string>& consent) override;
    void consentOutdated() override;
    void consentCategoryChanged() override;
    void significantChangesInPrivacy() override;

    // "PRIVACY_CAT_" followed by the category's identifier.
    std::string categoryKey(PrivacyCategory category) const;

private:
    std::shared_ptr<platform::ConsentManager> m_sdk;
    TagCommanderConfigurationReader m_configuration;
};

}  // namespace quorva
