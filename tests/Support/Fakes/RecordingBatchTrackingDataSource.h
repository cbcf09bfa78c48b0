/*
 * Stores push events and stake increments in two lists and hands out the queue the test chose,
 * null until it sets one. The recorder itself runs nothing on that queue: an increment is recorded
 * as soon as incrementTotalStake is called, wherever the caller runs it.
 */
#pragma once

#include "app/Feature/Tracking/Service/BatchTrackingDataSourceProtocol.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// Keeps the push events it is asked to send and the stake increments once they run on its
// queue (inline while no queue is given).
class RecordingBatchTrackingDataSource final : public BatchTrackingDataSourceProtocol {
public:
    struct Event {
        std::string name;
        std::optional<std::string> label;
        std::map<std::string, platform::PushValue> data;
        bool operator==(const Event&) const = default;
        // "<name>[<label>] key=value..."
        std::string description() const {
            // A missing label and an empty one both print as "[]", though operator== tells them
            // apart.
            std::string text = name + "[" + label.value_or("") + "]";
            // The map iterates in key order, so the text is the same however the data was filled.
            for (const auto& [key, value] : data) {
                text += " " + key + "=";
                if (const auto* string = std::get_if<std::string>(&value)) text += *string;
                // An int64 3 under "count" gives " count=3"; a value that is neither string nor
                // int64 leaves just the key and the equals sign.
                if (const auto* number = std::get_if<std::int64_t>(&value)) text += std::to_string(*number);
            }
            return text;
        }
    };

    std::shared_ptr<platform::DispatchQueueProtocol> queue() const override { return serial; }
    void incrementTotalStake(double amount) override { increments.push_back(amount); }
    void trackEvent(const std::string& name, const std::optional<std::string>& label,
                    const std::map<std::string, platform::PushValue>& data) override {
        events.push_back({name, label, data});
    }

    std::vector<std::string> descriptions() const {
        std::vector<std::string> result;
        for (const Event& event : events) result.push_back(event.description());
        return result;
    }

    std::shared_ptr<platform::DispatchQueueProtocol> serial;
    std::vector<Event> events;
    std::vector<double> increments;
};

}  // namespace quorva::test
