/*
 * Sorts hits by kind into separate lists, each in call order, so a test can check what was sent;
 * the order between hits of different kinds is not kept. Nothing is merged or cleared between
 * calls.
 */
#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quorva::test {

// Keeps every hit it is asked to send, as the features built it.
class RecordingAnalyticsDataSource final : public AnalyticsDataSourceProtocol {
public:
    struct Click {
        std::vector<std::string> chapters;
        int level2 = 0;
        std::string name;
        bool operator==(const Click&) const = default;
    };

    void sendScreen(const AnalyticsScreenDataModel& screen) override { screens.push_back(screen); }
    // The last two arguments are left out of the recorded click, so a test comparing clicks cannot
    // see them.
    void sendClick(const std::vector<std::string>& chapters, int level2, const std::string& name, const char*,
                   int) override {
        clicks.push_back({chapters, level2, name});
    }
    void sendPublisherImpressions(const std::vector<AnalyticsPublisherDataModel>& publishers) override {
        impressions.push_back(publishers);
    }
    // Each call adds its own map, so the latest properties are in the last entry and earlier
    // values stay visible.
    void setTrackerProperties(const std::map<std::string, std::string>& properties) override {
        trackerProperties.push_back(properties);
    }
    // Keeps just the ad id; the two strings are dropped.
    void sendSelfPromotionClick(std::int64_t adId, const std::string&, const std::string&) override {
        selfPromotionClicks.push_back(adId);
    }
    void sendEvents(const std::vector<AnalyticsEventDataModel>& sent) override { events.push_back(sent); }

    std::vector<AnalyticsScreenDataModel> screens;
    std::vector<Click> clicks;
    std::vector<std::vector<AnalyticsPublisherDataModel>> impressions;
    std::vector<std::map<std::string, std::string>> trackerProperties;
    std::vector<std::int64_t> selfPromotionClicks;
    // One entry per dispatch.
    std::vector<std::vector<AnalyticsEventDataModel>> events;
};

}  // namespace quorva::test
