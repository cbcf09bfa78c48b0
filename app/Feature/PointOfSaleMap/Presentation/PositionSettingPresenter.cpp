/*
 * Turns the stored position setting into what the page shows, and writes the player's answer back.
 * A successful save closes the page, while a refused text or a clear shows the model again.
 */
#include "app/Feature/PointOfSaleMap/Presentation/PositionSettingPresenter.h"

namespace quorva {

PositionSettingUIModel PositionSettingPresenter::model(bool invalid) const {
    const auto position = m_setting->position();
    // A stored latitude of 48.85 and longitude of 2.35 give "48.85, 2.35".
    return {position ? shortestDecimalText(position->latitude) + ", " + shortestDecimalText(position->longitude) : "",
            m_deviceLocationAvailable && m_setting->usesDeviceLocation(), m_deviceLocationAvailable, invalid};
}

void PositionSettingPresenter::viewWillAppear() {
    if (const auto view = m_view.lock()) view->show(model(false));
}

void PositionSettingPresenter::save(const std::string& text, bool useDeviceLocation) {
    const auto view = m_view.lock();
    // The device choice wins over the text, which is not even parsed, and any stored position
    // stays.
    if (useDeviceLocation && m_deviceLocationAvailable) {
        m_setting->setUsesDeviceLocation(true);
        if (view) view->close();
        return;
    }
    const auto position = PositionSettingProtocol::parse(text);
    if (!position) {
        if (view) view->show(model(true));
        return;
    }
    // Reached only with a parsed position, so a refused text changes nothing in the setting.
    m_setting->setPosition(position);
    m_setting->setUsesDeviceLocation(false);
    if (view) view->close();
}

void PositionSettingPresenter::clear() {
    m_setting->setPosition(std::nullopt);
    m_setting->setUsesDeviceLocation(false);
    if (const auto view = m_view.lock()) view->show(model(false));
}

}  // namespace quorva
