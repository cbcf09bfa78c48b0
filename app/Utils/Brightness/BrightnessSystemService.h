#pragma once

#include "app/Utils/Brightness/BrightnessSystemServiceProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/screen/ScreenBrightness.h"

#include <memory>
#include <optional>

namespace quorva {

// Keeps the brightness to give back up to date while it lives: what the screen had when full
// brightness was asked, or what the player chose by hand since, whichever came later.
class BrightnessSystemService final : public BrightnessSystemServiceProtocol {
public:
    // Reads the screen's brightness now and follows the player's changes on `mainQueue`.
    BrightnessSystemService(platform::ScreenBrightness& screen, std::shared_ptr<platform::DispatchQueueProtocol> mainQueue);
    ~BrightnessSystemService() override;
    BrightnessSystemService(const BrightnessSystemService&) = delete;
    BrightnessSystemService& operator=(const BrightnessSystemService&) = delete;

    // Saves the screen's brightness and goes to full brightness; nothing when already there.
    void setMaxBrightness() override;
    // Gives the saved brightness back, whatever the screen shows now.
    void restoreBrightness() override;

    double currentBrightness() const { return m_currentBrightness; }

private:
    platform::ScreenBrightness& m_screen;
    double m_currentBrightness;
    std::optional<platform::ScreenBrightness::Token> m_observer;
};

}  // namespace quorva
