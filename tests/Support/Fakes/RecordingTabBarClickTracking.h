#pragma once

#include "app/Navigation/TabBar/TabBarClickTrackingProtocol.h"

#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"

#include <string>
#include <vector>

namespace quorva::test {

// Keeps every click the tab bar sends, as the analytics recorder does.
class RecordingTabBarClickTracking final : public TabBarClickTrackingProtocol {
public:
    using Click = RecordingAnalyticsDataSource::Click;

    void sendClick(const std::vector<std::string>& chapters, int level2, const std::string& name) override {
        clicks.push_back({chapters, level2, name});
    }

    std::vector<Click> clicks;
};

}  // namespace quorva::test
