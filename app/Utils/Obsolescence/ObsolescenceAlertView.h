#pragma once

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/PopIn/ZNTBaseAlertView.h"

#include <QtCore/QPointer>

namespace quorva {

// The notice that the system is older than the operator supports. Create it with
// `ZNTBaseAlertView::make<ObsolescenceAlertView>()` and show it with ZNTAlertViewManager; its
// one button closes it.
class ObsolescenceAlertView final : public ZNTBaseAlertView {
public:
    void setupView() override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    ZNTLabel* titleLabel() const { return m_titleLabel; }
    ZNTLabel* bodyLabel() const { return m_bodyLabel; }
    PrimaryButton* understandButton() const { return m_understandButton; }

    void didTouchUnderstandButton();

private:
    QPointer<ZNTLabel> m_titleLabel;
    QPointer<ZNTLabel> m_bodyLabel;
    QPointer<PrimaryButton> m_understandButton;
};

}  // namespace quorva
