/*
 * Builds an alert or a sheet from widgets and runs the chosen action through its dismissal.
 * loadView() reads the texts, actions and appearance and lays out a dimming backdrop, a card and
 * one button per action; a click carries the action's index to invokeAction(). Actions have to be
 * added before the view is loaded, since addAction() makes no button. m_handled, cleared in
 * viewWillAppear(), limits a showing to one action.
 */
#include "platform/ui/AlertController.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/KeyRoles.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace platform::ui {

namespace {

// Dims whatever lies under the alert.
class AlertBackdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 100));
    }
};

// Paints its own background, so the area outside the rounded corners keeps showing the backdrop.
class AlertCard : public QWidget {
public:
    AlertCard(QColor color, QWidget* parent) : QWidget(parent), m_color(color) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawRoundedRect(rect(), 14, 14);
    }

private:
    QColor m_color;
};

// Around an action's title, inside its button.
constexpr int kActionPadding = 8;

// An action's button whose title wraps onto as many lines as it needs, so a long action
// reads whole at the sheet's width.
class AlertActionButton : public QPushButton {
public:
    AlertActionButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
        // Layouts ask a widget's height for its width only when its size policy says so.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // Measures the wrapped title in a rectangle tall enough not to limit it; the lower bound
        // of 1 keeps the width positive in a very narrow button. Two lines of 17 pixels need 34 +
        // 16 = 50, while a single one needs 33 and is raised to 44.
        const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - 2 * kActionPadding), 10000),
                                                         Qt::TextWordWrap | Qt::AlignCenter, text());
        return std::max(kMinimumHeight, bounds.height() + 2 * kActionPadding);
    }
    QSize sizeHint() const override {
        // The height is worked out for the width being proposed, so the two halves of the hint
        // agree.
        const int width = std::max(QPushButton::sizeHint().width(), 120);
        return {width, heightForWidth(width)};
    }
    // Small on purpose: the push button's own minimum follows its one-line title and would keep a
    // long title from wrapping within the card.
    QSize minimumSizeHint() const override { return {kMinimumHeight, kMinimumHeight}; }

protected:
    // Replaces the style's drawing, which would put the title on one line, so the pressed and
    // disabled looks are drawn here too. The padding and text flags must match heightForWidth(),
    // or the measured height no longer fits the text.
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        if (isDown()) painter.fillRect(rect(), QColor(128, 128, 128, 40));
        QColor color = palette().color(QPalette::ButtonText);
        if (!isEnabled()) color.setAlphaF(0.4F);
        painter.setPen(color);
        painter.setFont(font());
        painter.drawText(rect().adjusted(kActionPadding, kActionPadding, -kActionPadding, -kActionPadding), Qt::TextWordWrap | Qt::AlignCenter,
                         text());
    }

private:
    static constexpr int kMinimumHeight = 44;
};

// A hairline between two actions.
QWidget* separatorLine(const QColor& color, QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    // A plain widget paints its Window colour only with this set.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}

// The toolkit's face, kept for alerts the app gives none.
AlertAppearance defaultAppearance(const QFont& font) {
    AlertAppearance appearance;
    appearance.card = QColor(0xF2, 0xF2, 0xF2);
    appearance.title = appearance.message = QColor(Qt::black);
    appearance.action = appearance.cancel = QColor(0x00, 0x7A, 0xFF);
    appearance.destructive = QColor(0xFF, 0x3B, 0x30);
    // Fully transparent, which loadView() takes as no separators.
    appearance.separator = QColor(0, 0, 0, 0);
    appearance.messageFont = appearance.actionFont = font;
    appearance.titleFont = appearance.cancelFont = font;
    appearance.titleFont.setBold(true);
    appearance.cancelFont.setBold(true);
    return appearance;
}

// Labels draw with WindowText and the action buttons with ButtonText, so setting both roles serves
// either kind of widget.
void paintText(QWidget& widget, const QColor& color, const QFont& font) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
    widget.setFont(font);
}

}  // namespace

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message,
                                 AlertControllerStyle style)
    : m_alertTitle(std::move(title)), m_message(std::move(message)), m_style(style) {
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::crossDissolve);
}

void AlertController::addAction(AlertAction action) { m_actions.push_back(std::move(action)); }

void AlertController::loadView() {
    // Starts without a parent and goes to setView() at the end. The card, labels and buttons are
    // its descendants and are deleted with it.
    auto* backdrop = new AlertBackdrop;
    setAccessibilityIdentifier(backdrop, "alert");
    auto* outer = new QVBoxLayout(backdrop);
    outer->setContentsMargins(24, 24, 24, 24);

    const AlertAppearance face = m_appearance.value_or(defaultAppearance(backdrop->font()));
    auto* card = new AlertCard(face.card, backdrop);
    setAccessibilityIdentifier(card, "alert.card");
    // Set before the buttons are planned, because the half width below is computed from the card's
    // width.
    card->setFixedWidth(m_style == AlertControllerStyle::alert ? 270 : 340);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 18, 16, 10);
    layout->setSpacing(6);
    if (m_alertTitle) {
        auto* label = new QLabel(QString::fromStdString(*m_alertTitle), card);
        setAccessibilityIdentifier(label, "alert.title");
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        paintText(*label, face.title, face.titleFont);
        layout->addWidget(label);
    }
    if (m_message) {
        auto* label = new QLabel(QString::fromStdString(*m_message), card);
        setAccessibilityIdentifier(label, "alert.message");
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        paintText(*label, face.message, face.messageFont);
        layout->addWidget(label);
    }
    if (m_alertTitle || m_message) layout->addSpacing(8);

    // Two actions sit side by side in an alert when each title holds on one line of its half;
    // otherwise they stack, the cancel one last.
    constexpr int kActionSpacing = 6;
    // For an alert this is (270 - 16 - 16 - 6) / 2 = 116, which leaves 100 pixels for a title once
    // the padding is taken off both sides.
    const int halfWidth =
        (card->width() - layout->contentsMargins().left() - layout->contentsMargins().right() - kActionSpacing) / 2;
    const auto fitsHalf = [&](const AlertAction& action) {
        // Measured in the font the button will get, as a bold cancel title is wider than a plain
        // one.
        const QFont& font = action.style == AlertActionStyle::cancel ? face.cancelFont : face.actionFont;
        return QFontMetrics(font).horizontalAdvance(QString::fromStdString(action.title)) <= halfWidth - 2 * kActionPadding;
    };
    const bool sideBySide = m_style == AlertControllerStyle::alert && m_actions.size() == 2 &&
                            std::all_of(m_actions.begin(), m_actions.end(), fitsHalf);
    QBoxLayout* buttons = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    buttons->setSpacing(kActionSpacing);
    // Holds indices in display order, leaving m_actions as it was. Stacked, the actions cancel,
    // delete, share give 1, 2, 0; side by side, the order of adding is kept.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_actions[i].style != AlertActionStyle::cancel || sideBySide) order.push_back(i);
    }
    if (!sideBySide) {
        for (std::size_t i = 0; i < m_actions.size(); ++i) {
            if (m_actions[i].style == AlertActionStyle::cancel) order.push_back(i);
        }
    }
    bool defaultSet = false;
    for (std::size_t i : order) {
        const AlertAction& action = m_actions[i];
        // A line goes above each stacked button except the first, so none borders the card's texts
        // or its lower edge.
        if (!sideBySide && i != order.front() && face.separator.alpha() > 0) {
            buttons->addWidget(separatorLine(face.separator, card));
        }
        auto* button = new AlertActionButton(QString::fromStdString(action.title), card);
        // The fallback uses the position at which the action was added, not the one shown: a
        // cancel action added first is "alert.action.0" even at the bottom of the stack.
        setAccessibilityIdentifier(button, action.accessibilityIdentifier.empty()
                                               ? "alert.action." + std::to_string(i)
                                               : action.accessibilityIdentifier);
        button->setEnabled(action.enabled);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        const bool isCancel = action.style == AlertActionStyle::cancel;
        paintText(*button,
                  action.style == AlertActionStyle::destructive ? face.destructive : isCancel ? face.cancel : face.action,
                  isCancel ? face.cancelFont : face.actionFont);
        // Captures the index rather than the reference, which would dangle if a later addAction()
        // moved the vector's storage. With this as the context object, the connection ends when
        // the controller is destroyed.
        connect(button, &QPushButton::clicked, this, [this, i] { invokeAction(i); });
        buttons->addWidget(button);
        // Escape is the cancel action; Return the only action, or the first that is not the cancel.
        KeyRoles& keys = KeyRoles::of(*backdrop);
        if (isCancel) keys.setEscapeButton(button);
        else if (!defaultSet) {
            keys.setDefaultButton(button);
            defaultSet = true;
        }
    }
    layout->addLayout(buttons);

    // The card sits in a row of its own: the column then asks its wrapped texts their height at
    // the card's fixed width, where an aligned card would be measured at the column's full width
    // and cut the lines that width does not need.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(card);
    row->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(row);
    // Equal stretches above and below centre an alert. A sheet has the upper one alone, which
    // pushes it down to the bottom margin.
    if (m_style == AlertControllerStyle::alert) outer->addStretch(1);
    setView(backdrop);
}

void AlertController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    // Lets a controller that is presented again accept an action again.
    m_handled = false;
}

void AlertController::invokeAction(std::size_t index) {
    // An index out of range or a disabled action leaves m_handled untouched, so a valid tap can
    // still follow.
    if (index >= m_actions.size() || !m_actions[index].enabled || m_handled) return;
    // One action per showing: a second tap during or after the dismissal runs nothing.
    m_handled = true;
    // The completion gets a copy of the action and does not capture the controller, so the handler
    // can still run if the controller is gone by then.
    AlertAction action = m_actions[index];
    dismiss(true, [action] {
        // An action without a handler just closes the alert.
        if (action.handler) action.handler(action);
    });
}

}  // namespace platform::ui
