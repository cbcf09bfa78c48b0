/*
 * Runs one stake entry from the press on the field to its end. A press starts the entry only when
 * the owner has allowed it; otherwise it just sends didRequestEditing. Keys of the keypad and of
 * the focused field reach the same touch methods, which change m_betValue and let refreshText show
 * and report it. The host is called to show or hide the keypad and the banner. endEditing
 * withdraws the permission, so the next entry has to be allowed again.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetInputView.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetKeyboardView.h"
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetTextField.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <string>

namespace quorva {

UIBetInputView::UIBetInputView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_label = new QLabel(this);
    m_textField = new UIBetTextField(this);
    m_textField->setFixedHeight(36);
    layout->addWidget(m_label);
    layout->addWidget(m_textField);
    m_textField->setHandlers({[this] { requestEditing(); }, [this](int digit) { touchDigit(digit); },
                              [this] { touchClear(); }, [this] { touchOk(); }});

    // The keypad and the banner are built without a parent, so no widget tree deletes them here
    // and the destructor has to.
    m_keyboard = new UIBetKeyboardView;
    m_keyboard->setDelegate({[this](int digit) { touchDigit(digit); }, [this](int stake) { touchNumber(stake); },
                             [this] { touchClear(); }, [this] { touchOk(); }});
    m_errorView = new QWidget;
    CartViewStyle::fill(*m_errorView, R::color::background_Error());
    auto* errorLayout = new QVBoxLayout(m_errorView);
    errorLayout->setContentsMargins(16, 16, 16, 16);
    auto* errorLabel = new QLabel(m_errorView);
    errorLabel->setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.keyboard.error"));
    errorLabel->setWordWrap(true);
    CartViewStyle::setText(*errorLabel, QString::fromStdString(R::string::cart::betKeyboardErrorRange()),
                           ZNTTextStyle::m_14_semibold_red);
    errorLayout->addWidget(errorLabel);
}

UIBetInputView::~UIBetInputView() {
    // The host hides the two views while they still exist. If a parent has already destroyed one,
    // its QPointer is null and the delete does nothing.
    if (m_isEditing && m_host) m_host(*this, false);
    delete m_keyboard.data();
    delete m_errorView.data();
}

void UIBetInputView::setCaption(const QString& caption, const QString& captionName, const QString& fieldName) {
    CartViewStyle::setText(*m_label, caption, ZNTTextStyle::m_12_medium_darkblue, Qt::AlignCenter);
    m_label->setObjectName(captionName);
    m_textField->setObjectName(fieldName);
}

void UIBetInputView::requestEditing() {
    if (m_isEditing) return;
    if (!m_isAllowedToBeginEditing) {
        // The request may reload the table, which wires this field to a row again and replaces
        // the delegate: the running callback is a copy.
        const auto request = m_delegate.didRequestEditing;
        if (request) request();
        return;
    }
    startEditing();
}

void UIBetInputView::startEditing() {
    if (!m_isAllowedToBeginEditing || m_isEditing) return;
    // The entry is already allowed at this point, so refreshText reports the empty value to the
    // delegate before the keypad shows.
    m_betValue.reset();
    refreshText();
    m_isEditing = true;
    m_lastKeyType.reset();
    // With the focus, the field draws its caret and receives the keys of a physical keyboard.
    m_textField->setFocus(Qt::OtherFocusReason);
    if (m_host) m_host(*this, true);
}

void UIBetInputView::endEditing() {
    if (!m_isEditing) return;
    // Both flags drop before the focus, host and delegate calls, so a nested endEditing returns at
    // once and a later refreshText reports nothing.
    m_isEditing = false;
    m_isAllowedToBeginEditing = false;
    // The field resigns: its caret goes.
    if (m_textField->hasFocus()) m_textField->clearFocus();
    if (m_host) m_host(*this, false);
    if (const auto ended = m_delegate.didEndEditing) ended();
}

void UIBetInputView::refreshText() {
    m_textField->setText(m_betValue ? QString::number(*m_betValue) + QStringLiteral(" €") : QString());
    // The caret sits before " €".
    if (m_textField->text().size() >= 2) m_textField->setCursorPosition(static_cast<int>(m_textField->text().size()) - 2);
    // The callback runs from a copy, so the delegate may be replaced while it runs.
    if (const auto changed = m_delegate.didChangeValue; m_isAllowedToBeginEditing && changed) changed(m_betValue);
}

void UIBetInputView::touchDigit(int digit) {
    if (m_isEditing) {
        // The digit is appended as text: 12 then 5 gives 125, while 99999 then 1 gives 999991,
        // which exceeds the maximum and leaves 99999 in place. After a lone 0, a 5 gives "05",
        // read as 5.
        const std::string candidate = (m_betValue ? std::to_string(*m_betValue) : std::string()) + std::to_string(digit);
        // The value has at most five digits, so the candidate never overflows.
        const std::int64_t value = std::stoll(candidate);
        if (value <= maximumValue) {
            m_betValue = value;
            refreshText();
        }
    }
    m_lastKeyType = BetInputKeyType::other;
}

void UIBetInputView::touchNumber(int stake) {
    // A preset replaces what was typed instead of extending it, and ends the entry without asking
    // whether OK is enabled. The key type is set before endEditing so that didEndEditing can read
    // it.
    m_betValue = stake;
    refreshText();
    switch (stake) {
    case 10: m_lastKeyType = BetInputKeyType::topStake; break;
    case 20: m_lastKeyType = BetInputKeyType::middleStake; break;
    case 50: m_lastKeyType = BetInputKeyType::bottomStake; break;
    default:
        DLog::warning("Could not match " + std::to_string(stake) + " to expected keyboard preconfigured stakes",
                      LogCallSite{__FILE__, "touchNumber(stake:)", static_cast<std::uint32_t>(__LINE__)});
    }
    endEditing();
}

void UIBetInputView::touchClear() {
    if (!m_isEditing) return;
    // Integer division drops the last digit: 125 becomes 12, then 1, and a single digit becomes no
    // value rather than 0.
    if (m_betValue && *m_betValue >= 10) {
        m_betValue = *m_betValue / 10;
    } else {
        m_betValue.reset();
    }
    refreshText();
}

void UIBetInputView::touchOk() {
    if (!m_isEditing) return;
    // The Return key of the field also arrives here, so disabling the keypad's button alone would
    // not stop it.
    if (m_keyboard && !m_keyboard->okButtonEnabled()) return;
    m_lastKeyType = BetInputKeyType::other;
    endEditing();
}

void UIBetInputView::setKeyboardErrorVisible(bool visible) {
    if (m_isErrorVisible == visible) return;
    m_isErrorVisible = visible;
    // During an entry the host is called again to add or remove the banner. Otherwise only the
    // flag is kept, for the host to read when the next entry starts.
    if (m_isEditing && m_host) m_host(*this, true);
}

void UIBetInputView::setOkButtonEnabled(bool enabled) {
    if (m_keyboard) m_keyboard->setOkButtonEnabled(enabled);
}

}  // namespace quorva
