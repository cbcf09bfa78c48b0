#pragma once

#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"
#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"
#include "app/Utils/Configuration/Configurations.h"
#include "platform/push/PushClient.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace quorva {

// The push and in-app messaging vendor. The client is started, and the player's profile
// written, only while push adaptation is accepted. The stake total is read from the profile
// once per process, then kept; a read that fails or does not answer in time writes nothing,
// and the unwritten stakes are added on the next attempt.
class BatchService final : public BatchServiceProtocol, public BatchTrackingDataSourceProtocol {
public:
    static constexpr const char* kTotalStakeKey = "montant_total_mise";
    static constexpr std::chrono::seconds kDefaultFetchTimeout{10};
    static constexpr const char* kIncrementQueueLabel = "batch.increment";

    // Without an increment queue the service makes its own serial "batch.increment" queue.
    BatchService(std::shared_ptr<platform::PushClient> client, std::shared_ptr<const BatchConfiguration> configuration,
                 std::shared_ptr<platform::DispatchQueueProtocol> incrementQueue = nullptr,
                 std::chrono::milliseconds fetchTimeout = kDefaultFetchTimeout);

    bool initialize(OptinState optinState) override;
    void updateOptin(OptinState optinState) override;

    void addTags(const std::set<std::string>& tags, const std::string& collection) override;
    void removeTags(const std::set<std::string>& tags, const std::string& collection) override;
    void setBooleanAttribute(bool value, const std::string& key,
                             std::function<void(std::optional<BatchServiceError>)> completion) override;
    void fetchAttribute(const std::string& key, AttributeCompletion completion) override;
    void fetchTagCollection(const std::string& collection, TagsCompletion completion) override;
    std::optional<std::string> installationId() const override;
    void setDeviceToken(const std::string& token) override;
    void willPresentNotification(const platform::PushNotification& notification,
                                 bool willShowSystemForegroundAlert) override;
    void didReceiveNotificationResponse(const platform::PushNotification& notification) override;
    void setDoNotDisturbEnabled(bool enabled) override;
    void showPendingMessage() override;
    std::optional<std::string> customUserId() const override;
    void setCustomUserId(std::optional<std::string> identifier) override;

    std::shared_ptr<platform::DispatchQueueProtocol> queue() const override { return m_queue; }
    void incrementTotalStake(double amount) override;
    void trackEvent(const std::string& name, const std::optional<std::string>& label,
                    const std::map<std::string, platform::PushValue>& data = {}) override;

    const std::shared_ptr<platform::PushClient>& client() const override { return m_client; }
    // Touched on the increment queue only.
    std::optional<double> totalStake() const { return m_totalStake; }

private:
    bool isPushAllowed() const { return m_optinState.load() == OptinState::optin; }

    std::shared_ptr<platform::PushClient> m_client;
    std::shared_ptr<const BatchConfiguration> m_configuration;
    std::shared_ptr<platform::DispatchQueueProtocol> m_queue;
    std::chrono::milliseconds m_fetchTimeout;
    std::atomic<OptinState> m_optinState{OptinState::unknown};
    std::optional<double> m_totalStake;
    double m_unwrittenStake = 0;
};

}  // namespace quorva
