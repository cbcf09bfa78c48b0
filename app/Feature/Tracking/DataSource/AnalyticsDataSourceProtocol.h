#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsPublisherDataModel.h"
#include "app/Feature/Tracking/DataSource/AnalyticsScreenDataModel.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quorva {

// One named event and its data.
struct AnalyticsEventDataModel {
    std::string name;
    std::map<std::string, std::string> data;
    bool operator==(const AnalyticsEventDataModel&) const = default;
};

// Screens, clicks and impressions as every feature's tracking sends them.
class AnalyticsDataSourceProtocol {
public:
    virtual ~AnalyticsDataSourceProtocol() = default;

    virtual void sendScreen(const AnalyticsScreenDataModel& screen) = 0;
    // `file` and `line` only feed the crash-report key; callers leave the defaults.
    virtual void sendClick(const std::vector<std::string>& chapters, int level2, const std::string& name,
                           const char* file = __FILE__, int line = __LINE__) = 0;
    virtual void sendPublisherImpressions(const std::vector<AnalyticsPublisherDataModel>& publishers) = 0;
    // Applied to the next hit only.
    virtual void setTrackerProperties(const std::map<std::string, std::string>& properties) = 0;
    virtual void sendSelfPromotionClick(std::int64_t adId, const std::string& format, const std::string& productId) = 0;
    // Each event joins the service's list, in order; then the list is sent once.
    virtual void sendEvents(const std::vector<AnalyticsEventDataModel>& events) = 0;
};

}  // namespace quorva
