#pragma once

#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// Keeps the push events it is asked to send.
class RecordingBatchTrackingDataSource final : public BatchTrackingDataSourceProtocol {
public:
    struct Event {
        std::string name;
        std::optional<std::string> label;
        std::map<std::string, platform::PushValue> data;
        bool operator==(const Event&) const = default;
    };

    std::shared_ptr<platform::DispatchQueueProtocol> queue() const override { return nullptr; }
    void incrementTotalStake(double) override {}
    void trackEvent(const std::string& name, const std::optional<std::string>& label,
                    const std::map<std::string, platform::PushValue>& data) override {
        events.push_back({name, label, data});
    }

    std::vector<Event> events;
};

}  // namespace quorva::test
