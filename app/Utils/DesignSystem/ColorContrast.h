#pragma once

#include <QtGui/QColor>

namespace quorva::ColorContrast {

// The WCAG contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
double ratio(const QColor& a, const QColor& b);

// `preferred` where it is legible on `fill`, else `fallback` when that reads better: a title on a
// filled control whose fill changes with the appearance.
QColor legibleOn(const QColor& fill, const QColor& preferred, const QColor& fallback);

// Legible text needs 4.5:1 against what lies beneath; the parts of a control 3:1.
constexpr double kText = 4.5;
constexpr double kControl = 3.0;

}  // namespace quorva::ColorContrast
