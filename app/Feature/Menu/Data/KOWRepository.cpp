/*
 * Reads and writes one optional address under a single key, with no cached copy, so each read asks
 * the data source again.
 */
#include "app/Feature/Menu/Data/KOWRepository.h"

namespace quorva {

KOWRepository::KOWRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaultsDataSource)
    : m_userDefaultsDataSource(std::move(userDefaultsDataSource)) {}

std::optional<platform::Url> KOWRepository::kowUrl() const { return m_userDefaultsDataSource->urlForKey(kKowUrlKey); }

void KOWRepository::setKowUrl(const std::optional<platform::Url>& url) { m_userDefaultsDataSource->set(url, kKowUrlKey); }

}  // namespace quorva
