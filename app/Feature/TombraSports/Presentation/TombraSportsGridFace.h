#pragma once

#include <QtGui/QFont>

namespace quorva::TombraSportsGridFace {

// The grid's outcome and status face: Oswald, bold italic, 14 px.
QFont font();

}  // namespace quorva::TombraSportsGridFace
