#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"
#include "app/Feature/Tracking/Service/ATInternetServiceProtocol.h"
#include "app/Utils/Configuration/Configurations.h"
#include "platform/core/Clock.h"
#include "platform/webanalytics/WebAnalyticsTracker.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quorva {

// Where technical hits go and what identifies the device in them.
struct ATInternetEnvironment {
    std::string collectUrl;  // the collection endpoint, e.g. "http://127.0.0.1:8080/hit.xiti"
    std::shared_ptr<platform::HttpTransportProtocol> transport;
    std::shared_ptr<platform::DispatchQueueProtocol> queue;
    std::optional<std::string> identifierForVendor;
    bool isPhone = true;
};

// The web-analytics vendor: configures the default tracker, applies the audience-measurement
// consent as the client's opt-out, writes screens, clicks and impressions with the app's label
// conventions and sends the technical hits.
class ATInternetService final : public ATInternetServiceProtocol,
                                public AnalyticsDataSourceProtocol,
                                public platform::WebAnalyticsTrackerDelegate,
                                public std::enable_shared_from_this<ATInternetService> {
public:
    ATInternetService(std::shared_ptr<platform::WebAnalyticsTracker> tracker,
                      std::shared_ptr<const ATInternetConfiguration> configuration, ATInternetEnvironment environment,
                      std::shared_ptr<const platform::ClockProtocol> clock);

    bool initialize(OptinState optinState) override;
    void updateOptin(OptinState optinState) override;
    void setDoNotTrackEnabled(bool enabled) override;
    bool isDoNotTrackEnabled() const override;
    std::optional<std::string> campaignId() const override;
    void setCampaignId(std::optional<std::string> campaignId) override;
    void toggleDebugger() override;
    void sendTechnicalHit(const std::string& name, std::int64_t code) override;

    void errorDidOccur(const std::string& message) override;

    void sendScreen(const AnalyticsScreenDataModel& screen) override;
    void sendClick(const std::vector<std::string>& chapters, int level2, const std::string& name,
                   const char* file, int line) override;
    void sendPublisherImpressions(const std::vector<AnalyticsPublisherDataModel>& publishers) override;
    void setTrackerProperties(const std::map<std::string, std::string>& properties) override;
    void sendSelfPromotionClick(std::int64_t adId, const std::string& format, const std::string& productId) override;
    void sendEvents(const std::vector<AnalyticsEventDataModel>& events) override;

    const std::shared_ptr<platform::WebAnalyticsTracker>& tracker() const { return m_tracker; }
    // The technical-hit URL, or nothing when no hit can be built.
    std::optional<std::string> technicalHitUrl(const std::string& name, std::int64_t code) const;

private:
    std::shared_ptr<platform::WebAnalyticsTracker> m_tracker;
    std::shared_ptr<const ATInternetConfiguration> m_configuration;
    ATInternetEnvironment m_environment;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
    mutable std::mutex m_mutex;
    std::optional<std::string> m_campaignId;
};

}  // namespace quorva
