#include "app/Utils/Brightness/BrightnessSystemService.h"

namespace quorva {

BrightnessSystemService::BrightnessSystemService(platform::ScreenBrightness& screen,
                                                 std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_screen(screen), m_currentBrightness(screen.brightness()) {
    // The announcement carries the player's value: reading the screen when it arrives could
    // pick up full brightness set by this service in the meantime.
    m_observer = m_screen.addObserver(std::move(mainQueue), [this](double brightness) { m_currentBrightness = brightness; });
}

BrightnessSystemService::~BrightnessSystemService() {
    if (m_observer) {
        m_screen.removeObserver(*m_observer);
    }
}

void BrightnessSystemService::setMaxBrightness() {
    const double brightness = m_screen.brightness();
    if (brightness != 1.0) {
        m_currentBrightness = brightness;
        m_screen.setBrightness(1.0);
    }
}

void BrightnessSystemService::restoreBrightness() { m_screen.setBrightness(m_currentBrightness); }

}  // namespace quorva
