#pragma once

#include <QtGui/QColor>

namespace quorva {

// Text colours of an outcome button's label and odds, selected or not.
QColor outcomeLabelColor(bool isSelected);
QColor oddsLabelColor(bool isSelected);

}  // namespace quorva
