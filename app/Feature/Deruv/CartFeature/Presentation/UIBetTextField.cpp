/*
 * Paints the stake and its caret by hand and turns presses and keys into handler calls. The field
 * does not edit its own text: the owner receives the digit, backspace or return, works out the new
 * stake and comes back through setText and setCursorPosition. Both setters skip the repaint when
 * nothing changes. The caret shows only with the focus, so focus changes repaint the field too.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/UIBetTextField.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartDrawnTextAccessibility.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace quorva {

namespace {

constexpr int kBorderWidth = 2;
constexpr qreal kCornerRadius = 4;
constexpr int kHeight = 36;

QFont fieldFont() {
    const auto [font, color] = ResourceLookup::fontAndColor(ZNTTextStyle::m_14_bold_darkblue);
    // Without a font for the style, the default font is used.
    return font ? *font : QFont();
}

}  // namespace

// The accessibility reader is installed once for the class, by the first field built, because the
// initialiser of a local static runs a single time.
UIBetTextField::UIBetTextField(QWidget* parent) : QWidget(parent) {
    // Read as an edit field holding the stake, as a line edit would be.
    [[maybe_unused]] static const bool readable = (CartDrawnTextAccessibility::install(
        staticMetaObject.className(), QAccessible::EditableText, QAccessible::Value,
        [](const QWidget& field) { return static_cast<const UIBetTextField&>(field).text(); }, true), true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFont(fieldFont());
}

void UIBetTextField::setText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    // A shorter text pulls the caret back to its end: from "125 €" with the caret at 3 to an empty
    // text, the caret goes to 0.
    m_cursorPosition = std::min(m_cursorPosition, static_cast<int>(m_text.size()));
    update();
    CartDrawnTextAccessibility::notifyChanged(*this, m_text);
}

void UIBetTextField::setCursorPosition(int position) {
    const int bounded = std::clamp(position, 0, static_cast<int>(m_text.size()));
    if (bounded == m_cursorPosition) return;
    m_cursorPosition = bounded;
    // Without focus no caret is drawn, so moving it needs no repaint.
    if (hasFocus()) update();
}

QSize UIBetTextField::sizeHint() const {
    const QFontMetrics metrics(font());
    // Sized for the longest stake, five digits: 4 * 2 = 8 pixels match the side insets of
    // paintEvent and 8 more leave some room.
    return {metrics.horizontalAdvance(QStringLiteral("99999 €")) + 4 * kBorderWidth + 8, kHeight};
}

void UIBetTextField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the frame moves in by half the border, 1 pixel, to keep the
    // whole line inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(kBorderWidth / 2.0, kBorderWidth / 2.0, -kBorderWidth / 2.0, -kBorderWidth / 2.0);
    painter.setPen(QPen(CartViewStyle::color(R::color::content_Primary_ZNT()), kBorderWidth));
    painter.setBrush(CartViewStyle::color(R::color::background_Reverse()));
    painter.drawRoundedRect(frame, kCornerRadius, kCornerRadius);

    const QColor ink = CartViewStyle::color(R::color::content_Reverse1());
    painter.setFont(this->font());
    painter.setPen(ink);
    const QRect inner = rect().adjusted(2 * kBorderWidth, 0, -2 * kBorderWidth, 0);
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, m_text);

    if (hasFocus()) {
        const QFontMetrics metrics(this->font());
        const int width = metrics.horizontalAdvance(m_text);
        // This repeats the centring of drawText, and the caret drifts off the text if one changes
        // alone. With an inner width of 100 starting at 4, a text 40 wide starts at 4 + 30 = 34.
        const int left = inner.left() + (inner.width() - width) / 2;
        const int x = left + metrics.horizontalAdvance(m_text.left(m_cursorPosition));
        const int top = (height() - metrics.height()) / 2;
        // Smoothing is turned off so that the one-pixel caret stays sharp.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRect(x, top, 1, metrics.height()), ink);
    }
}

void UIBetTextField::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // The digit key codes are consecutive, so Key_7 minus Key_0 is 7.
        if (m_handlers.digit) m_handlers.digit(key - Qt::Key_0);
    } else if (key == Qt::Key_Backspace) {
        if (m_handlers.backspace) m_handlers.backspace();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_handlers.ok) m_handlers.ok();
    }
    // Everything else, copy and paste included, is refused.
    event->accept();
}

void UIBetTextField::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (m_handlers.pressed) m_handlers.pressed();
}

void UIBetTextField::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void UIBetTextField::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace quorva
