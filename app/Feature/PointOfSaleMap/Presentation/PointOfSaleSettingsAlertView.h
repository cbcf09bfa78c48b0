#pragma once

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTBaseAlertView.h"

#include <QtCore/QPointer>

#include <functional>

namespace quorva {

// The pop-up shown when the position is refused: it leads to the app's position setting.
// A tap outside does not close it.
class PointOfSaleSettingsAlertView final : public ZNTBaseAlertView {
public:
    void setupView() override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Called after the pop-up is dismissed by its settings button.
    void setOnGoToSettings(std::function<void()> onGoToSettings) { m_onGoToSettings = std::move(onGoToSettings); }

    ZNTLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* bodyLabel() const { return m_bodyLabel; }
    SecondaryButton* cancelButton() const { return m_cancelButton; }
    PrimaryButton* goToSettingsButton() const { return m_goToSettingsButton; }

    void didTouchCancelButton();
    void didTouchGoToSettingsButton();

private:
    QPointer<ZNTLabel> m_titleLabel;
    QPointer<ZNTLabel> m_bodyLabel;
    QPointer<SecondaryButton> m_cancelButton;
    QPointer<PrimaryButton> m_goToSettingsButton;
    std::function<void()> m_onGoToSettings;
};

}  // namespace quorva
