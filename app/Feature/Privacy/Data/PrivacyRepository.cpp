/*
 * Passes the consent version to and from the user defaults source under a single key. Nothing is
 * cached here, so each read asks the source again and an absent value comes back as an empty
 * optional.
 */
#include "app/Feature/Privacy/Data/PrivacyRepository.h"

namespace quorva {

PrivacyRepository::PrivacyRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> dataSource,
                                     std::shared_ptr<UserNotificationDataSourceProtocol> userNotificationDataSource)
    : m_dataSource(std::move(dataSource)), m_userNotificationDataSource(std::move(userNotificationDataSource)) {}

std::optional<std::string> PrivacyRepository::consentVersion() const {
    return m_dataSource->stringForKey(kConsentVersionKey);
}

void PrivacyRepository::setConsentVersion(const std::string& version) {
    m_dataSource->set(std::optional<std::string>(version), kConsentVersionKey);
}

}  // namespace quorva
