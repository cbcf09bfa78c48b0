#pragma once

#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/PopIn/ZNTMessageAlertView.h"

#include <QtCore/QPointer>

namespace quorva {

// The notice that the system is older than the operator supports. Create it with
// `ZNTBaseAlertView::make<ObsolescenceAlertView>()` and show it with ZNTAlertViewManager; its
// one button closes it.
class ObsolescenceAlertView final : public ZNTMessageAlertView {
public:
    void setupView() override;

    PrimaryButton* understandButton() const { return m_understandButton; }

    void didTouchUnderstandButton();

private:
    QPointer<PrimaryButton> m_understandButton;
};

}  // namespace quorva
