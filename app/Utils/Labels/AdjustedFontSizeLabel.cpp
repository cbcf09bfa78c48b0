/*
 * Fits a label's text to its width by measuring it at the full font size and scaling that size
 * down. Each resize runs the measuring pass, which keeps the result for painting and tells the
 * delegate if the size changed. Painting only reads that result.
 */
#include "app/Utils/Labels/AdjustedFontSizeLabel.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>

namespace quorva {
namespace {

double pixelSizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

}  // namespace

AdjustedFontSizeLabel::AdjustedFontSizeLabel(QWidget* parent) : QLabel(parent) {}

void AdjustedFontSizeLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    layoutSubviews();
}

void AdjustedFontSizeLabel::layoutSubviews() {
    if (text().isEmpty()) {
        return;
    }
    const double size = pixelSizeOf(font());
    const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
    double scale = 1.0;
    if (textWidth > width() && textWidth > 0) {
        // Text 200 wide in a label of 150 gives 0.75, so size 16 becomes 12. In a label of 80 the
        // factor stops at 0.5, and the text stays wider than the label.
        scale = std::max(minimumScaleFactor(), width() / textWidth);
    }
    m_adjustedFontSize = size * scale;
    if (*m_adjustedFontSize != size && m_delegate) {
        m_delegate->adjustedFontSizeLabel(*this, *m_adjustedFontSize);
    }
}

void AdjustedFontSizeLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont shrunk = font();
    if (m_adjustedFontSize) {
        // Fractions are cut, not rounded, so 12.8 draws at 12; Qt needs a pixel size above 0.
        shrunk.setPixelSize(std::max(1, static_cast<int>(*m_adjustedFontSize)));
    }
    painter.setFont(shrunk);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), static_cast<int>(alignment()), text());
}

}  // namespace quorva
