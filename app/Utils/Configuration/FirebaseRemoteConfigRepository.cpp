/*
 * Serves typed remote-config readings on top of a data source, and goes to the client directly for
 * two jobs: registering the defaults and listing the remote keys. Single-key reads and fetches are
 * forwarded to the data source unchanged. Since the listing takes keys from the client and their
 * texts from the data source, both must stand on the same client for the pairs to match.
 */
#include "app/Utils/Configuration/FirebaseRemoteConfigRepository.h"

#include "app/Utils/Logging/DLog.h"
#include "platform/core/Utf8.h"

#include <nlohmann/json.hpp>

namespace quorva {

FirebaseRemoteConfigRepository::FirebaseRemoteConfigRepository(
    std::shared_ptr<FirebaseRemoteConfigDataSourceProtocol> dataSource, std::shared_ptr<platform::RemoteConfig> client,
    RemoteConfigDefaults defaults)
    : m_dataSource(std::move(dataSource)), m_client(std::move(client)), m_defaults(std::move(defaults)) {}

void FirebaseRemoteConfigRepository::setDefaults() { m_client->setDefaults(m_defaults.values()); }

void FirebaseRemoteConfigRepository::fetchAndActivate(FirebaseRemoteConfigDataSourceProtocol::FetchCompletion completion) {
    m_dataSource->fetchAndActivate(std::move(completion));
}

std::vector<RemoteConfigDataModel> FirebaseRemoteConfigRepository::allRemoteConfigs() const {
    std::vector<RemoteConfigDataModel> models;
    // Asks for the remote source alone, so a key that exists just as an in-app default is not
    // listed.
    for (const std::string& key : m_client->allKeys(platform::RemoteConfigSource::remote)) {
        models.push_back(RemoteConfigDataModel{key, m_dataSource->configValue(key).stringValue()});
    }
    return models;
}

std::optional<std::vector<CheckVersionDataModel>> FirebaseRemoteConfigRepository::splashCheckVersion() const {
    const std::string data = m_dataSource->configValue("splash_checkversion").dataValue();
    auto decoded = CheckVersionDataModel::decodeList(data);
    // A list that decodes to no entries is returned as an empty vector, which callers can tell
    // apart from the nullopt of a failed decode.
    if (decoded.isSuccess()) return decoded.value();
    DLOG_ERROR_MESSAGE(LogErrorDomain::technicalFirebaseCheckVersionDeserialization,
                       "Unable to parse JSON=\n" + (platform::isValidUtf8(data) ? data : std::string("[failed to decode data]")) +
                           "\n" + decoded.error());
    return std::nullopt;
}

std::optional<std::string> FirebaseRemoteConfigRepository::text(std::string_view key) const {
    return m_dataSource->configValue(key).stringValue();
}

bool FirebaseRemoteConfigRepository::boolean(std::string_view key) const {
    return m_dataSource->configValue(key).boolValue();
}

double FirebaseRemoteConfigRepository::number(std::string_view key) const {
    return m_dataSource->configValue(key).numberValue();
}

std::optional<platform::JsonValue> FirebaseRemoteConfigRepository::json(std::string_view key) const {
    return m_dataSource->jsonValue(key);
}

}  // namespace quorva
