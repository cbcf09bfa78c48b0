/*
 * Reads and writes the top-events address in the shared preferences, falling back to an address
 * built once from the backend's base URL. Reads and writes look the store up afresh, and a change
 * of address then asks the reload repository to rebuild the widgets concerned.
 */
#include "widgetshared/WidgetConfigRepository.h"

#include <cstdio>

namespace ZNTWidgetCommon {

WidgetConfigRepository::WidgetConfigRepository(std::shared_ptr<WidgetReloadRepositoryProtocol> widgetReloadRepository,
                                               SharedDefaults sharedDefaults, std::string backendBaseUrl)
    : m_widgetReloadRepository(std::move(widgetReloadRepository)),
      m_sharedDefaults(std::move(sharedDefaults)),
      m_defaultUrl(defaultTopEventsUrl(backendBaseUrl)) {}

std::string WidgetConfigRepository::defaultTopEventsUrl(const std::string& backendBaseUrl) {
    // The empty check must come first, as back() is undefined on an empty string.
    if (!backendBaseUrl.empty() && backendBaseUrl.back() == '/') return backendBaseUrl + kTopEventsPath;
    return backendBaseUrl + "/" + kTopEventsPath;
}

std::shared_ptr<platform::KeyValueStore> WidgetConfigRepository::suite() const {
    auto store = m_sharedDefaults ? m_sharedDefaults() : nullptr;
    if (!store) std::printf("error: no app-group preferences; the widgets' settings are not shared\n");
    return store;
}

std::string WidgetConfigRepository::topEventsUrlString() const {
    if (const auto store = suite()) {
        // Only a missing key leads to the default; a stored empty string is returned as it is.
        if (auto stored = store->string(kTopEventsUrlKey)) return *stored;
    }
    return m_defaultUrl;
}

void WidgetConfigRepository::setTopEventsUrlString(const std::string& url) {
    // Compares with the address in effect, so setting the default while nothing is stored writes
    // nothing.
    if (url == topEventsUrlString()) return;
    if (const auto store = suite()) store->setString(kTopEventsUrlKey, url);
    if (!m_widgetReloadRepository) return;
    m_widgetReloadRepository->reload(WidgetKind::largeTopEvents);
    m_widgetReloadRepository->reload(WidgetKind::mediumQuickAccess);
}

}  // namespace ZNTWidgetCommon
