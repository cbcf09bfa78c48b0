/*
 * Fills the pop-in with an uppercased title, a body and one button, whose tap dismisses it through
 * the alert manager.
 */
#include "app/Utils/Obsolescence/ObsolescenceAlertView.h"

#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/Resources/R.h"

namespace quorva {

namespace {
QString upper(const std::string& text) { return QString::fromStdString(text).toUpper(); }
}  // namespace

void ObsolescenceAlertView::setupView() {
    makeContent(upper(R::string::obsolescence::popupTitle()), "vod.evidavozide.obsolescence.title");
    addBody(QString::fromStdString(R::string::obsolescence::popupBody()), "vod.evidavozide.obsolescence.body");
    // The handler captures this view, so it relies on the view being alive when the button is
    // tapped.
    m_understandButton = addPrimaryButton(upper(R::string::common::understand()), "vod.evidavozide.obsolescence.understand",
                                          [this] { didTouchUnderstandButton(); });
}

void ObsolescenceAlertView::didTouchUnderstandButton() { ZNTAlertViewManager::dismiss(); }

}  // namespace quorva
