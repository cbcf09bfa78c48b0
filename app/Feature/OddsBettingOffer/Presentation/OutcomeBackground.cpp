/*
 * Splits each shape into pixel-aligned rectangles, filled without antialiasing, and small
 * triangles where an edge crosses pixels, filled with it. The pieces of one shape meet without
 * overlapping, so a translucent colour or the painter's opacity applies once to each pixel. Sizes
 * too small to split take a plain antialiased path or pen instead. The antialiasing hint is
 * switched between the two kinds of fill, so hint and fill have to stay in this order.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OutcomeBackground.h"

#include <QtGui/QPainter>

#include <array>

namespace quorva::OutcomeBackground {

namespace {

constexpr int kSlant = 8;
constexpr int kBorder = 2;

void fillConvex(QPainter& painter, const QPointF* points, int count, const QColor& color) {
    // A pen left on the painter would stroke an outline around the shape and widen it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawConvexPolygon(points, count);
}

}  // namespace

QPainterPath slantedSide(double width, double height) {
    QPainterPath path;
    path.moveTo(width, 0);
    path.lineTo(width - kSlant, height);
    path.lineTo(0, height);
    path.lineTo(0, 0);
    path.closeSubpath();
    return path;
}

void fillSlantedSide(QPainter& painter, const QRect& side, const QColor& color) {
    // Narrower than the slant, the rectangle below would get a negative width. At exactly 8 it is
    // empty and the triangle is the whole shape.
    if (side.width() < kSlant || side.height() <= 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(slantedSide(side.width(), side.height()).translated(side.topLeft()), color);
        return;
    }
    // Whole pixels up to the slant; the slanted triangle beside them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(side.left(), side.top(), side.width() - kSlant, side.height()), color);
    painter.setRenderHint(QPainter::Antialiasing);
    // Not side.right(), which in QRect is one less than the edge. For a side at 0, 0 of 50 by 40,
    // the rectangle ends at x 42 and the triangle is (42, 0), (50, 0), (42, 40).
    const double left = side.left() + side.width() - kSlant;
    const std::array<QPointF, 3> triangle = {QPointF(left, side.top()), QPointF(left + kSlant, side.top()),
                                             QPointF(left, side.top() + side.height())};
    fillConvex(painter, triangle.data(), static_cast<int>(triangle.size()), color);
}

void drawBorder(QPainter& painter, const QRect& bounds, const QColor& color) {
    const int w = bounds.width();
    const int h = bounds.height();
    // Under 4 points either way, opposite sides of the border would overlap.
    if (w < 2 * kBorder || h < 2 * kBorder) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, kBorder));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(bounds).adjusted(kBorder / 2.0, kBorder / 2.0, -kBorder / 2.0, -kBorder / 2.0));
        return;
    }
    // Each pixel once (a second pass would darken it under an opacity): the rows and columns
    // of the border without its four outer corner pixels, then those, half covered.
    const int x = bounds.left();
    const int y = bounds.top();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // In a 10 by 6 box the rows fill 8 + 10 + 10 + 8 pixels and the columns 4 each, 44 in all; the
    // four corners complete the ring's 48.
    painter.fillRect(QRect(x + 1, y, w - 2, 1), color);
    painter.fillRect(QRect(x, y + 1, w, 1), color);
    painter.fillRect(QRect(x, y + h - 2, w, 1), color);
    painter.fillRect(QRect(x + 1, y + h - 1, w - 2, 1), color);
    painter.fillRect(QRect(x, y + kBorder, kBorder, h - 2 * kBorder), color);
    painter.fillRect(QRect(x + w - kBorder, y + kBorder, kBorder, h - 2 * kBorder), color);
    painter.setRenderHint(QPainter::Antialiasing);
    const double left = x;
    const double top = y;
    const double right = x + w;
    const double bottom = y + h;
    // Each triangle is the half of its corner pixel that faces the inside of the box.
    const std::array<std::array<QPointF, 3>, 4> corners = {{
        {QPointF(left + 1, top), QPointF(left + 1, top + 1), QPointF(left, top + 1)},
        {QPointF(right - 1, top), QPointF(right - 1, top + 1), QPointF(right, top + 1)},
        {QPointF(left, bottom - 1), QPointF(left + 1, bottom - 1), QPointF(left + 1, bottom)},
        {QPointF(right, bottom - 1), QPointF(right - 1, bottom - 1), QPointF(right - 1, bottom)},
    }};
    for (const auto& corner : corners) fillConvex(painter, corner.data(), static_cast<int>(corner.size()), color);
}

}  // namespace quorva::OutcomeBackground
