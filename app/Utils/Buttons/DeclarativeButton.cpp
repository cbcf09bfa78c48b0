/*
 * Keeps the label in the base class's text and leaves all drawing to a shared, immutable style,
 * which also supplies the font used for measuring.
 */
#include "app/Utils/Buttons/DeclarativeButton.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

namespace quorva {

DeclarativeButton::DeclarativeButton(const QString& label, std::shared_ptr<const ButtonStyle> style, QWidget* parent)
    : QAbstractButton(parent), m_style(std::move(style)) {
    setText(label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMaximumHeight(ButtonStyle::kMaximumHeight);
}

void DeclarativeButton::setButtonStyle(std::shared_ptr<const ButtonStyle> style) {
    m_style = std::move(style);
    update();
}

// The width is the bare advance of the text, with no padding. The style is dereferenced here and
// when painting, so it must not be null.
QSize DeclarativeButton::sizeHint() const {
    const QFontMetrics metrics(m_style->labelFont());
    return {metrics.horizontalAdvance(text()), ButtonStyle::kMaximumHeight};
}

void DeclarativeButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_style->makeBody(painter, QRectF(rect()), text());
}

}  // namespace quorva
