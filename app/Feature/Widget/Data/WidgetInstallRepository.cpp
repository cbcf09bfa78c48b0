/*
 * Reads the widgets currently on the device from the widget centre, and keeps the list of an
 * earlier check as JSON bytes in the preferences. Both reads translate texts into kinds and skip
 * those they don't know, but they use different texts: kind identifiers for the widget centre, raw
 * values for storage. `saveInstalledWidgets` writes the form that `decode` reads back.
 */
#include "app/Feature/Widget/Data/WidgetInstallRepository.h"

#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace quorva {

WidgetInstallRepository::WidgetInstallRepository(std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaultsDataSource,
                                                 std::shared_ptr<platform::WidgetCenterProtocol> widgetCenter)
    : m_userDefaultsDataSource(std::move(userDefaultsDataSource)), m_widgetCenter(std::move(widgetCenter)) {}

platform::Result<WidgetInstallRepository::Kinds, std::string> WidgetInstallRepository::getCurrentInstalledWidgets() {
    auto configurations = m_widgetCenter->currentConfigurations();
    if (configurations.isFailure()) return platform::err(configurations.error());
    Kinds kinds;
    for (const auto& identifier : configurations.value()) {
        // Duplicates stay: two widgets of the same kind give two entries.
        if (const auto kind = ZNTWidgetCommon::widgetKindFromKindIdentifier(identifier)) kinds.push_back(*kind);
    }
    return platform::ok(std::move(kinds));
}

platform::Result<WidgetInstallRepository::Kinds, std::string> WidgetInstallRepository::getInstalledWidgets() {
    const auto data = m_userDefaultsDataSource->dataForKey(kInstalledWidgetsKey);
    // A missing value is a normal state, as before the first save, and so not an error.
    if (!data) return platform::ok(Kinds{});
    return decode(*data);
}

platform::Result<WidgetInstallRepository::Kinds, std::string> WidgetInstallRepository::decode(
    const std::vector<std::uint8_t>& data) {
    // Checked before parsing, so an oversized value costs no parse. The limit itself passes: 16384
    // bytes are read, 16385 are refused.
    if (data.size() > kMaxStoredBytes) return platform::err(std::string("The stored widget list is too large"));
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    auto parsed = platform::BoundedJson::parse(text, 2);
    if (parsed.isFailure()) return platform::err("The stored widget list is not JSON: " + parsed.error());
    if (!parsed.value().is_array()) return platform::err(std::string("The stored widget list is not an array"));
    Kinds kinds;
    for (const auto& entry : parsed.value()) {
        // One entry of another type fails the whole read, whereas an unknown text is merely
        // skipped below.
        if (!entry.is_string()) return platform::err(std::string("The stored widget list holds something else than texts"));
        if (const auto kind = ZNTWidgetCommon::widgetKindFromRawValue(entry.get_ref<const std::string&>())) {
            kinds.push_back(*kind);
        }
    }
    return platform::ok(std::move(kinds));
}

platform::Result<platform::Unit, std::string> WidgetInstallRepository::saveInstalledWidgets(const Kinds& kinds) {
    // Starting from an explicit array makes an empty list dump as "[]". A default JSON value would
    // dump as "null", which `decode` refuses as not an array.
    nlohmann::json array = nlohmann::json::array();
    for (const auto kind : kinds) array.push_back(std::string(ZNTWidgetCommon::rawValue(kind)));
    const auto text = array.dump();
    m_userDefaultsDataSource->set(std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>(text.begin(), text.end())),
                                  kInstalledWidgetsKey);
    return platform::ok();
}

}  // namespace quorva
