/*
 * Paints a line of styled runs at their own heights, and leaves the painting to QLabel when no run
 * is offset or the line is too wide. setStyledText keeps the runs for painting and also gives the
 * label its text through CartViewStyle; paintEvent measures the kept runs in a first pass and
 * draws them in a second.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartStyledTextLabel.h"

#include "app/Feature/Deruv/CartFeature/Presentation/CartViewStyle.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorva {

CartStyledTextLabel::CartStyledTextLabel(QWidget* parent) : QLabel(parent) {}

void CartStyledTextLabel::setStyledText(const CartStyledText& text) {
    m_styledText = text;
    CartViewStyle::setText(*this, text);
}

void CartStyledTextLabel::paintEvent(QPaintEvent* event) {
    const bool offset = m_styledText && std::any_of(m_styledText->runs.begin(), m_styledText->runs.end(),
                                                    [](const auto& run) { return run.baselineOffset != 0; });
    if (!offset) {
        QLabel::paintEvent(event);
        return;
    }
    struct Piece {
        QFont font;
        QColor color;
        QString text;
        double advance;
        double raise;
    };
    std::vector<Piece> pieces;
    double width = 0;
    double ascent = 0;
    double descent = 0;
    bool right = false;
    for (const auto& run : m_styledText->runs) {
        const auto [runFont, color] = ResourceLookup::fontAndColor(run.style);
        const QFont used = runFont.value_or(font());
        const QFontMetricsF metrics(used, this);
        const QString text = QString::fromStdString(run.text);
        pieces.push_back({used, color.value_or(palette().color(QPalette::WindowText)), text, metrics.horizontalAdvance(text),
                          run.baselineOffset});
        width += pieces.back().advance;
        // The line is as tall as its highest ascent plus its deepest descent; the offsets of the
        // runs are not counted in.
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
        right = right || run.rightAligned;
    }
    const QRect area = contentsRect();
    // A line that does not fit wraps as the label's rich text does.
    if (width > area.width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Centres the line in the area: with a top of 0, a height of 20, an ascent of 11 and a descent
    // of 3, the baseline is (20 - 14) / 2 + 11 = 14.
    const double baseline = std::round(area.top() + (area.height() - ascent - descent) / 2.0 + ascent);
    double x = right ? area.right() + 1 - width : area.left();
    for (const auto& piece : pieces) {
        painter.setFont(piece.font);
        painter.setPen(piece.color);
        // y grows downwards, so a raise of 4 on a baseline of 14 draws at 10, and a raise of -2 at
        // 16.
        painter.drawText(QPointF(x, baseline - piece.raise), piece.text);
        x += piece.advance;
    }
}

}  // namespace quorva
