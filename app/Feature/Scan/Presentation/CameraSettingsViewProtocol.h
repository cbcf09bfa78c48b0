#pragma once

namespace quorva {

// The app's camera setting as the player sees it.
class CameraSettingsViewProtocol {
public:
    virtual ~CameraSettingsViewProtocol() = default;
    virtual void showAllowed(bool isAllowed) = 0;
};

}  // namespace quorva
