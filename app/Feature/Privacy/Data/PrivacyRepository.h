#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Privacy/Data/PrivacyRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Keeps the consent version under "consentVersionKey" of the standard user defaults.
class PrivacyRepository final : public PrivacyRepositoryProtocol {
public:
    static constexpr const char* kConsentVersionKey = "consentVersionKey";

    explicit PrivacyRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource);

    std::optional<std::string> consentVersion() const override;
    void setConsentVersion(const std::string& version) override;

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_dataSource;
};

}  // namespace quorva
