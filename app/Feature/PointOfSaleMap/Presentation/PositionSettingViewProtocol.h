#pragma once

#include <string>

namespace quorva {

// What the position page shows.
struct PositionSettingUIModel {
    std::string positionText;  // the position typed in, "" when none
    bool usesDeviceLocation = false;
    bool deviceLocationAvailable = false;
    bool invalid = false;  // the last text saved was not a position

    bool operator==(const PositionSettingUIModel&) const = default;
};

class PositionSettingViewProtocol {
public:
    virtual ~PositionSettingViewProtocol() = default;
    virtual void show(const PositionSettingUIModel& model) = 0;
    virtual void close() = 0;
};

}  // namespace quorva
