#pragma once

#include "app/Utils/Resources/ResourceRecords.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace quorva::TombraSportsGridColors {

// A named colour in the current appearance.
QColor color(const ColorResource& resource);
// Paints the widget's background with a named colour, again whenever the look changes.
void fill(QWidget* widget, const ColorResource& resource);

}  // namespace quorva::TombraSportsGridColors
