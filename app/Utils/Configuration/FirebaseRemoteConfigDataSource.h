#pragma once

#include "app/Data/Source/Api/NetworkManager.h"
#include "app/Utils/Configuration/FirebaseRemoteConfigDataSourceProtocol.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <memory>

namespace quorva {

class FirebaseRemoteConfigDataSource final : public FirebaseRemoteConfigDataSourceProtocol {
public:
    FirebaseRemoteConfigDataSource(std::shared_ptr<platform::RemoteConfig> client,
                                   std::shared_ptr<const NetworkManagerProtocol> networkManager);

    void fetchAndActivate(FetchCompletion completion) override;
    std::optional<platform::JsonValue> jsonValue(std::string_view key) const override;
    platform::RemoteConfigValue configValue(std::string_view key) const override;

    // Whether a failed fetch is worth a crash report: not while offline, nor for the
    // network failures the platform describes as time-out, unknown host, offline or lost.
    static bool isReportable(const platform::RemoteConfigError& error, bool isReachable);

private:
    std::shared_ptr<platform::RemoteConfig> m_client;
    std::shared_ptr<const NetworkManagerProtocol> m_networkManager;
};

}  // namespace quorva
