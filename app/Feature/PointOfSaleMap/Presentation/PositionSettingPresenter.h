#pragma once

#include "app/Feature/PointOfSaleMap/Domain/PositionSettingProtocol.h"
#include "app/Feature/PointOfSaleMap/Presentation/PositionSettingViewProtocol.h"

#include <memory>

namespace quorva {

// The app's position setting: a position typed in, or the desktop's location service where
// there is one. A text that is not a position is refused and the stored one kept.
class PositionSettingPresenter {
public:
    PositionSettingPresenter(std::shared_ptr<PositionSettingProtocol> setting, bool deviceLocationAvailable)
        : m_setting(std::move(setting)), m_deviceLocationAvailable(deviceLocationAvailable) {}

    void setView(std::weak_ptr<PositionSettingViewProtocol> view) { m_view = std::move(view); }
    void viewWillAppear();
    void save(const std::string& text, bool useDeviceLocation);
    void clear();

private:
    PositionSettingUIModel model(bool invalid) const;

    std::shared_ptr<PositionSettingProtocol> m_setting;
    bool m_deviceLocationAvailable;
    std::weak_ptr<PositionSettingViewProtocol> m_view;
};

}  // namespace quorva
