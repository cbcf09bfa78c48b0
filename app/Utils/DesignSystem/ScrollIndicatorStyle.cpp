/*
 * Supplies a constant style sheet that clears a scroll area's backgrounds and reduces its vertical
 * bar to a plain rounded handle.
 */
#include "app/Utils/DesignSystem/ScrollIndicatorStyle.h"

namespace quorva {

QString transparentScrollAreaStyleSheet() {
    // The 3px radius is half the 6px width, which makes the handle's ends round; the minimum
    // height keeps it from shrinking to a sliver over long content.
    return QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { width: 6px; margin: 0; background: transparent; border: none; }"
        "QScrollBar::handle:vertical { background: #8A94A6; border-radius: 3px; min-height: 32px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; background: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }");
}

}  // namespace quorva
