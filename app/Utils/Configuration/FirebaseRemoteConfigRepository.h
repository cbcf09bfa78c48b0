/*
 * Declares the repository that pairs a data source, used for reading, with the client that
 * receives the in-app defaults.
 */
#pragma once

#include "app/Utils/Configuration/FirebaseRemoteConfigRepositoryProtocol.h"
#include "platform/remoteconfig/RemoteConfig.h"

#include <memory>

namespace quorva {

class FirebaseRemoteConfigRepository final : public FirebaseRemoteConfigRepositoryProtocol {
public:
    // Construction stores the defaults without registering them; the client learns of them when
    // setDefaults is called.
    FirebaseRemoteConfigRepository(std::shared_ptr<FirebaseRemoteConfigDataSourceProtocol> dataSource,
                                   std::shared_ptr<platform::RemoteConfig> client, RemoteConfigDefaults defaults);

    void setDefaults() override;
    void fetchAndActivate(FirebaseRemoteConfigDataSourceProtocol::FetchCompletion completion) override;
    std::vector<RemoteConfigDataModel> allRemoteConfigs() const override;
    std::optional<std::vector<CheckVersionDataModel>> splashCheckVersion() const override;

    std::optional<std::string> text(std::string_view key) const override;
    bool boolean(std::string_view key) const override;
    double number(std::string_view key) const override;
    std::optional<platform::JsonValue> json(std::string_view key) const override;

    // Refers to this object's own member, so the reference must not outlive the repository.
    const RemoteConfigDefaults& defaults() const override { return m_defaults; }

private:
    std::shared_ptr<FirebaseRemoteConfigDataSourceProtocol> m_dataSource;
    // Held beside the data source because registering defaults and listing keys are not part of
    // the data source's interface.
    std::shared_ptr<platform::RemoteConfig> m_client;
    RemoteConfigDefaults m_defaults;
};

}  // namespace quorva
