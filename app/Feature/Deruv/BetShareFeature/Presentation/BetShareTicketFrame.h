#pragma once

#include <QtCore/QMargins>

class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace quorva {

class BetShareTicketBackground;

// What every share ticket stands in: a scroll area over the navy background, a column for the
// ticket, and the bar with the close and share buttons, which stay out of the picture.
struct BetShareTicketFrame {
    QScrollArea* scroll = nullptr;
    BetShareTicketBackground* content = nullptr;
    QVBoxLayout* layout = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* shareButton = nullptr;

    // Fills `root`; the caller adds the ticket to `layout`, then hands `content` to the scroll area.
    static BetShareTicketFrame make(QWidget* root, QMargins margins, int spacing);
};

}  // namespace quorva
