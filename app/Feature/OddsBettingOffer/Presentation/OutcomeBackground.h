#pragma once

#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>

class QPainter;

namespace quorva {

// The odds button's shapes, drawn as an antialiased painter draws them, pixel for pixel, with
// antialiasing only where an edge cuts pixels: a list repaints every button at each scroll step,
// and rasterising the whole outline each time was most of their paint.
namespace OutcomeBackground {

// Both draw with the painter's opacity and leave it antialiasing, its pen and brush changed.

// The left part, its right edge slanted 8 points, in its own coordinates.
QPainterPath slantedSide(double width, double height);

// Fills `slantedSide` placed at `side` (whole pixels), as fillPath with antialiasing does.
void fillSlantedSide(QPainter& painter, const QRect& side, const QColor& color);

// The 2-point border inside `bounds`, as drawRect with an antialiased 2-point pen on the rectangle
// inset by 1 draws it (its bevelled corners cut the outer corner pixels in half).
void drawBorder(QPainter& painter, const QRect& bounds, const QColor& color);

}  // namespace OutcomeBackground

}  // namespace quorva
