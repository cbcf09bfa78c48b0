/*
 * Tells a tap on the row from a drag and turns the tap into a click on the check box, so the box's
 * own clicked handler does the work in both cases.
 */
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersSelectableRow.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

namespace quorva {

OpenBetsFiltersSelectableRow::OpenBetsFiltersSelectableRow(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void OpenBetsFiltersSelectableRow::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    m_pressedAt = event->position().toPoint();
    event->ignore();
}

void OpenBetsFiltersSelectableRow::mouseReleaseEvent(QMouseEvent* event) {
    // The two axes are added: 6 pixels right and 5 down count as 11 against the drag distance.
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
                     (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance();
    m_pressed = false;
    if (!tap || !m_checkBox) {
        event->ignore();
        return;
    }
    event->accept();
    // The handler may schedule this row for deletion, so the click comes last.
    m_checkBox->click();
}

}  // namespace quorva
