#pragma once

namespace quorva {

// Full brightness while a code is shown to a scanner, the player's brightness afterwards.
class BrightnessSystemServiceProtocol {
public:
    virtual ~BrightnessSystemServiceProtocol() = default;
    virtual void setMaxBrightness() = 0;
    virtual void restoreBrightness() = 0;
};

}  // namespace quorva
