#pragma once

#include "app/Utils/DesignSystem/ZNTTextStyle.h"

#include <QtCore/QMargins>
#include <QtGui/QColor>
#include <QtGui/QImage>


class QLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace quorva {

class BetShareTicketBackground;
class ZNTLabel;

// What every share ticket stands in: a scroll area over the navy background, a column for the
// ticket, and the bar with the close button, which stays out of the picture (as does the
// header's share button).
struct BetShareTicketFrame {
    QScrollArea* scroll = nullptr;
    BetShareTicketBackground* content = nullptr;
    QVBoxLayout* layout = nullptr;
    QPushButton* closeButton = nullptr;

    // Fills `root`; the caller adds the ticket to `layout`, then hands `content` to the scroll area.
    static BetShareTicketFrame make(QWidget* root, QMargins margins, int spacing);

    // A ticket's text: the style's face in its light look, in `color`, whatever the appearance.
    static ZNTLabel* label(QWidget* parent, const char* identifier, ZNTTextStyle style, const QColor& color = Qt::white);
    // The dark ink of texts on the paper.
    static QColor paperInk();
    // A line of the ticket's dark blue, one point high.
    static QWidget* separator(QWidget* parent);
    // The regulator's line beside the pictogram forbidding play to minors.
    static QLayout* notice(QWidget* parent);
    // Empties a ticket's list of rows; the rows go at the next turn.
    static void clear(QLayout* layout);
    // The ticket as a picture, down to the bottom of `lastPart` (else the whole content), without
    // the bar's buttons.
    static QImage picture(QWidget* content, QPushButton* closeButton, QPushButton* shareButton,
                          const QWidget* lastPart = nullptr);
};

}  // namespace quorva
