#pragma once

#include <QtCore/QString>

namespace quorva {

// The style sheet of a scroll area whose page and content draw the screen's own background: a
// thin scroll indicator in a mid grey that stands out from white and from the night blue alike,
// without the desktop's arrow buttons, which a dark look would draw as light boxes.
QString transparentScrollAreaStyleSheet();

}  // namespace quorva
