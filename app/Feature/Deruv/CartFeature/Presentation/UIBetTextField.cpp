#include "app/Feature/Deruv/CartFeature/Presentation/UIBetTextField.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>

namespace quorva {

UIBetTextField::UIBetTextField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setDragEnabled(false);
}

void UIBetTextField::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        if (m_handlers.digit) m_handlers.digit(key - Qt::Key_0);
    } else if (key == Qt::Key_Backspace) {
        if (m_handlers.backspace) m_handlers.backspace();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_handlers.ok) m_handlers.ok();
    }
    // Everything else, copy and paste included, is refused.
    event->accept();
}

void UIBetTextField::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (m_handlers.pressed) m_handlers.pressed();
}

void UIBetTextField::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace quorva
