/*
 * Adapts the platform's remote configuration client to the narrow protocol the start-up chain
 * depends on.
 */
#pragma once

#include "app/Feature/SplashScreen/Domain/RemoteConfigClientProtocol.h"

#include <memory>

namespace platform {
// Declared only, which is enough for the shared pointer and keeps the platform header out of the
// including files.
class RemoteConfig;
}

namespace quorva {

// The protocol on the platform client.
class RemoteConfigClient final : public RemoteConfigClientProtocol {
public:
    explicit RemoteConfigClient(std::shared_ptr<platform::RemoteConfig> client) : m_client(std::move(client)) {}

    void configure(platform::Duration fetchTimeout, platform::Duration minimumFetchInterval) override;
    std::optional<platform::Date> lastFetchTime() const override;

private:
    std::shared_ptr<platform::RemoteConfig> m_client;
};

}  // namespace quorva
