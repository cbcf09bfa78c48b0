#pragma once

#include "app/Feature/AppRating/Presentation/AppRatingFeedbackAlertViewDelegate.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/PopIn/ZNTMessageAlertView.h"
#include "app/Utils/TextViews/PlaceholderTextView.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

// The pop-in where a player who does not want to rate says what to improve. Create it with
// `ZNTBaseAlertView::make<AppRatingFeedbackAlertView>()`; both buttons close it, and its
// delegate, while there is one, gets the answer.
class AppRatingFeedbackAlertView final : public ZNTMessageAlertView {
public:
    void setupView() override;

    void setDelegate(std::weak_ptr<AppRatingFeedbackAlertViewDelegate> delegate) { m_delegate = std::move(delegate); }

    PlaceholderTextView* textView() const { return m_textView; }
    SecondaryButton* cancelButton() const { return m_cancelButton; }
    PrimaryButton* sendButton() const { return m_sendButton; }

    void didTouchCancelButton();
    void didTouchSendButton();

private:
    QPointer<PlaceholderTextView> m_textView;
    QPointer<SecondaryButton> m_cancelButton;
    QPointer<PrimaryButton> m_sendButton;
    std::weak_ptr<AppRatingFeedbackAlertViewDelegate> m_delegate;
};

}  // namespace quorva
