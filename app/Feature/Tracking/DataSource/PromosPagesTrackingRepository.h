#pragma once

#include "app/Feature/Tracking/DataSource/PromoPageTrackingModel.h"
#include "platform/webanalytics/WebAnalyticsTracker.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

class PromosPagesTrackingRepositoryProtocol {
public:
    virtual ~PromosPagesTrackingRepositoryProtocol() = default;
    virtual void trackImpression(const PromoPageTrackingModel& promoPage, const std::optional<std::string>& eventName) = 0;
    virtual void trackClick(const PromoPageTrackingModel& promoPage, const std::optional<std::string>& eventName) = 0;
};

// Impressions and taps of the promotion banner on competition and event pages, as
// self-promotions of the default tracker (ad 6 on an event page, 5 otherwise).
class PromosPagesTrackingRepository final : public PromosPagesTrackingRepositoryProtocol {
public:
    explicit PromosPagesTrackingRepository(std::shared_ptr<platform::WebAnalyticsTracker> tracker);

    void trackImpression(const PromoPageTrackingModel& promoPage, const std::optional<std::string>& eventName) override;
    void trackClick(const PromoPageTrackingModel& promoPage, const std::optional<std::string>& eventName) override;

private:
    platform::WebAnalyticsSelfPromotion prepare(const PromoPageTrackingModel& promoPage,
                                                const std::optional<std::string>& eventName);

    std::shared_ptr<platform::WebAnalyticsTracker> m_tracker;
};

}  // namespace quorva
