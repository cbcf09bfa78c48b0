#pragma once

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/PopIn/ZNTMessageAlertView.h"

#include <QtCore/QPointer>

#include <functional>

namespace quorva {

// The pop-up shown when the position is refused: it leads to the app's position setting.
// A tap outside does not close it.
class PointOfSaleSettingsAlertView final : public ZNTMessageAlertView {
public:
    void setupView() override;

    // Called after the pop-up is dismissed by its settings button.
    void setOnGoToSettings(std::function<void()> onGoToSettings) { m_onGoToSettings = std::move(onGoToSettings); }

    SecondaryButton* cancelButton() const { return m_cancelButton; }
    PrimaryButton* goToSettingsButton() const { return m_goToSettingsButton; }

    void didTouchCancelButton();
    void didTouchGoToSettingsButton();

private:
    QPointer<SecondaryButton> m_cancelButton;
    QPointer<PrimaryButton> m_goToSettingsButton;
    std::function<void()> m_onGoToSettings;
};

}  // namespace quorva
