/*
 * Passes settings and the fetch record through to the platform client; the two durations swap
 * places because RemoteConfigSettings takes the minimum interval first.
 */
#include "app/Feature/SplashScreen/Domain/RemoteConfigClient.h"

#include "platform/remoteconfig/RemoteConfig.h"

namespace quorva {

void RemoteConfigClient::configure(platform::Duration fetchTimeout, platform::Duration minimumFetchInterval) {
    m_client->setConfigSettings(platform::RemoteConfigSettings{minimumFetchInterval, fetchTimeout});
}

std::optional<platform::Date> RemoteConfigClient::lastFetchTime() const { return m_client->lastFetchTime(); }

}  // namespace quorva
