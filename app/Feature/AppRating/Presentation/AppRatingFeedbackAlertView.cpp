/*
 * Builds the feedback pop-in and passes the player's answer to its delegate. setupView lays out
 * the title, text field and two buttons, whose callbacks lead to the two touch handlers. Both
 * handlers take what they need from the pop-in, dismiss it, and only then call the delegate, which
 * can therefore open something else without this pop-in in the way.
 */
#include "app/Feature/AppRating/Presentation/AppRatingFeedbackAlertView.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/AccessibilityIdentifier.h"

namespace quorva {

namespace {
// Reads the string as UTF-8, so accented letters survive and toUpper below can capitalise them.
QString text(const std::string& value) { return QString::fromStdString(value); }
}  // namespace

void AppRatingFeedbackAlertView::setupView() {
    makeContent(text(R::string::appRating::emailPopupTitle()), "vod.evidavozide.apprating.feedback.title");

    // The content view is the Qt parent and deletes the field with itself; the QPointer member
    // then reads null.
    m_textView = new PlaceholderTextView(contentView());
    m_textView->setStyle("m_14_medium_darkblue");
    m_textView->setPlaceholderStyle("m_14_semibold_textternary");
    m_textView->setPlaceholder(text(R::string::appRating::emailPopupPlaceholder()));
    m_textView->updatePlaceholderLabel();
    m_textView->setFixedHeight(120);
    m_textView->setFrameShape(QFrame::StyledPanel);
    platform::ui::setAccessibilityIdentifier(m_textView, "vod.evidavozide.apprating.feedback.text");
    column()->addWidget(m_textView);

    m_sendButton = addPrimaryButton(text(R::string::appRating::emailPopupButton()).toUpper(),
                                    "vod.evidavozide.apprating.feedback.send", [this] { didTouchSendButton(); });
    m_cancelButton = addSecondaryButton(text(R::string::common::cancel()).toUpper(),
                                        "vod.evidavozide.apprating.feedback.cancel", [this] { didTouchCancelButton(); });
}

void AppRatingFeedbackAlertView::didTouchCancelButton() {
    // The dismissal deletes this pop-in: what follows uses copies.
    const auto delegate = m_delegate.lock();
    // The delegate was locked into a local first, because m_delegate is gone after this call.
    ZNTAlertViewManager::dismiss();
    if (delegate) delegate->cancelFeedback();
}

void AppRatingFeedbackAlertView::didTouchSendButton() {
    // The lock also keeps the delegate alive until the handler ends; if it has already gone, the
    // pop-in still closes and the answer is dropped.
    const auto delegate = m_delegate.lock();
    // Copied before the dismissal destroys the field. An empty field gives an empty string, which
    // is still sent.
    const std::string typed = m_textView ? m_textView->toPlainText().toStdString() : std::string();
    ZNTAlertViewManager::dismiss();
    if (delegate) delegate->sendFeedback(typed);
}

}  // namespace quorva
