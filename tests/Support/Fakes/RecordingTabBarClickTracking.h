#pragma once

#include "app/Navigation/TabBar/TabBarClickTrackingProtocol.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorva::test {

// Keeps every click the tab bar sends.
class RecordingTabBarClickTracking final : public TabBarClickTrackingProtocol {
public:
    struct Click {
        std::vector<std::string> chapters;
        int level2 = 0;
        std::string name;
        bool operator==(const Click&) const = default;
        friend void PrintTo(const Click& click, std::ostream* os) {
            for (const auto& chapter : click.chapters) *os << chapter << "/";
            *os << click.level2 << "/" << click.name;
        }
    };

    void sendClick(const std::vector<std::string>& chapters, int level2, const std::string& name) override {
        clicks.push_back({chapters, level2, name});
    }

    std::vector<Click> clicks;
};

}  // namespace quorva::test
