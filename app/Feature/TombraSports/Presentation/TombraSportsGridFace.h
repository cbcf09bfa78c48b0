#pragma once

#include "designsystem/core/ZNTFont.h"

#include <QtGui/QFont>

namespace quorva::TombraSportsGridFace {

// The grid's outcome and status face: Oswald, bold italic, 14 px.
QFont font();
// A design-system face at 14 px, once registered; Oswald bold italic until then.
QFont font(ZNTDesignSystem::ZNTFont face);

}  // namespace quorva::TombraSportsGridFace
