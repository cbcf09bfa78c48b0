/*
 * Takes the preview identifier out of a launcher link and hands it to readers under a mutex. A
 * link that fails one of the checks leaves the earlier identifier in place.
 */
#include "app/Utils/Configuration/AdvertsPreviewIdRepository.h"

#include "app/Utils/Extensions/UrlHelpers.h"

namespace quorva {

void AdvertsPreviewIdRepository::setPreviewId(const std::optional<platform::Url>& url) {
    if (!url || !m_isAppURLScheme(*url) || url->host() != std::optional<std::string>("launcher")) return;
    const auto parameters = queryParameters(*url);
    if (!parameters) return;
    const auto preview = parameters->find("preview");
    if (preview == parameters->end()) return;
    // Locked only for the assignment; the parsing above works on locals.
    std::lock_guard lock(m_mutex);
    m_previewId = preview->second;
}

std::optional<std::string> AdvertsPreviewIdRepository::previewId() const {
    std::lock_guard lock(m_mutex);
    return m_previewId;
}

}  // namespace quorva
