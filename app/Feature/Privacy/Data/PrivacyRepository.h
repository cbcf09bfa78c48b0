#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Data/Source/UserNotification/UserNotificationDataSourceProtocol.h"
#include "app/Feature/Privacy/Data/PrivacyRepositoryProtocol.h"

#include <memory>

namespace quorva {

// Keeps the consent version under "consentVersionKey" of the standard user defaults.
class PrivacyRepository final : public PrivacyRepositoryProtocol {
public:
    static constexpr const char* kConsentVersionKey = "consentVersionKey";

    // The notification source is held beside the consent it goes with; the consent version is
    // the one fact read and written here.
    PrivacyRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource,
                      std::shared_ptr<UserNotificationDataSourceProtocol> userNotificationDataSource);

    std::optional<std::string> consentVersion() const override;
    void setConsentVersion(const std::string& version) override;

private:
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_dataSource;
    std::shared_ptr<UserNotificationDataSourceProtocol> m_userNotificationDataSource;
};

}  // namespace quorva
