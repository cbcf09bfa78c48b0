/*
 * Declares the attribution service, which shares its client and configuration and takes the vendor
 * identifier at construction. It must itself be owned by a shared_ptr, as the callback of the
 * tracking prompt reaches it through weak_from_this. initialize applies the first consent and
 * starts the client, and updateOptin covers the changes after that.
 */
#pragma once

#include "app/Feature/Tracking/Service/AdjustServiceProtocol.h"
#include "app/Utils/Configuration/Configurations.h"
#include "platform/attribution/AttributionClient.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The attribution vendor: starts the client with the app token and the configured environment,
// applies the advertising-optimisation consent, sends the app's events.
class AdjustService final : public AdjustServiceProtocol, public std::enable_shared_from_this<AdjustService> {
public:
    // Handed to the client when a universal link is turned into an app deep link.
    static constexpr const char* kUrlScheme = "quorvasport";

    AdjustService(std::shared_ptr<platform::AttributionClient> client,
                  std::shared_ptr<const AdjustConfiguration> configuration,
                  std::optional<std::string> identifierForVendor);

    bool initialize(OptinState optinState) override;
    void updateOptin(OptinState optinState) override;
    void sendAdjustTrackEvent(AdjustEvent event) override;
    void requestTrackingAuthorization(std::function<void()> completion) override;
    std::optional<std::string> convertUniversalLink(const std::string& url) override;
    void appWillOpenUrl(const std::string& url) override;
    void setDeviceToken(const std::string& token) override;

private:
    std::shared_ptr<platform::AttributionClient> m_client;
    std::shared_ptr<const AdjustConfiguration> m_configuration;
    // When absent, events go out without the idfv parameter.
    std::optional<std::string> m_identifierForVendor;
};

}  // namespace quorva
