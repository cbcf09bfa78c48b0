/*
 * Builds the keypad's grid of buttons once, in the constructor, and forwards their clicks to the
 * delegate. It keeps no stake: a digit or a preset travels as a plain number, and the receiver
 * decides what it does to the value. The only state it holds besides the buttons is whether OK is
 * enabled.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetKeyboardView.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/Resources/R.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>

namespace quorva {

namespace {

// The digits 0 to 9 and the presets 10, 20 and 50 share this pattern without a clash, since no
// preset is a single digit.
QString keyName(int tag) { return QStringLiteral("ror.ozerezuzora.ravaz.mycart.keyboard.stake._%1").arg(tag); }

}  // namespace

UIBetKeyboardView::UIBetKeyboardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ror.ozerezuzora.ravaz.mycart.keyboard"));
    setFixedHeight(height);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    const auto makeKey = [this](const QString& title, const QString& name) {
        auto* key = new QPushButton(title, this);
        key->setObjectName(name);
        // A click on a key must leave the focus on the stake field, or its caret would vanish
        // during the entry.
        key->setFocusPolicy(Qt::NoFocus);
        key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return key;
    };
    // 1 2 3 / 4 5 6 / 7 8 9 / backspace 0 OK, the presets in a fourth column.
    for (int digit = 0; digit <= 9; ++digit) {
        auto* key = makeKey(QString::number(digit), keyName(digit));
        // The delegate is looked up at each click, so it can be set or replaced after the keys are
        // built.
        connect(key, &QPushButton::clicked, this, [this, digit] {
            if (m_delegate.didTouchDigit) m_delegate.didTouchDigit(digit);
        });
        m_digitButtons.push_back(key);
        if (digit == 0) {
            grid->addWidget(key, 3, 1);
        } else {
            // Digit 7 gives row 6 / 3 = 2 and column 6 % 3 = 0. Zero does not fit the formula and
            // is placed by hand below 8.
            grid->addWidget(key, (digit - 1) / 3, (digit - 1) % 3);
        }
    }
    for (int row = 0; row < 3; ++row) {
        const int stake = presetStakes[row];
        auto* key = makeKey(QStringLiteral("%1 €").arg(stake), keyName(stake));
        connect(key, &QPushButton::clicked, this, [this, stake] {
            if (m_delegate.didTouchNumber) m_delegate.didTouchNumber(stake);
        });
        m_numberButtons.push_back(key);
        grid->addWidget(key, row, 3);
    }
    m_clearButton = makeKey(QStringLiteral("⌫"), QStringLiteral("ror.ozerezuzora.ravaz.mycart.keyboard.backspacebutton"));
    connect(m_clearButton, &QPushButton::clicked, this, [this] {
        if (m_delegate.didTouchClear) m_delegate.didTouchClear();
    });
    grid->addWidget(m_clearButton, 3, 0);
    m_okButton = makeKey(QStringLiteral("OK"), QStringLiteral("ror.ozerezuzora.ravaz.mycart.keyboard.okbutton"));
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        if (m_delegate.didTouchOk) m_delegate.didTouchOk();
    });
    // OK spans columns 2 and 3, filling the cell below the last preset.
    grid->addWidget(m_okButton, 3, 2, 1, 2);
    applyColors();
}

// The flag is kept beside the button's own state so that UIBetInputView can refuse a Return key
// while OK is disabled.
void UIBetKeyboardView::setOkButtonEnabled(bool enabled) {
    m_okButtonEnabled = enabled;
    m_okButton->setEnabled(enabled);
}

void UIBetKeyboardView::applyColors() {
    CartViewStyle::fill(*this, R::color::background_Primary());
    for (auto* key : m_digitButtons) {
        CartViewStyle::styleButton(*key, ZNTTextStyle::m_16_semibold_darkblue, R::color::background_Reverse());
    }
    for (auto* key : m_numberButtons) {
        CartViewStyle::styleButton(*key, ZNTTextStyle::f_14_black_white, R::color::content_Primary_ZNT());
    }
    CartViewStyle::styleButton(*m_clearButton, ZNTTextStyle::m_16_semibold_darkblue, R::color::background_Reverse());
    CartViewStyle::styleButton(*m_okButton, ZNTTextStyle::m_14_bold_white, R::color::content_Secondary());
}

}  // namespace quorva
