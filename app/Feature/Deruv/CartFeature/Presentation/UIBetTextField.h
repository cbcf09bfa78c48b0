#pragma once

#include <QtWidgets/QLineEdit>

#include <functional>

namespace quorva {

// The stake text field: shows the stake, offers no edit menu and takes no typed text of its
// own; a press asks to begin editing and the digit, backspace and return keys act like the
// keypad's keys.
class UIBetTextField : public QLineEdit {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void()> pressed;
        std::function<void(int digit)> digit;
        std::function<void()> backspace;
        std::function<void()> ok;
    };

    explicit UIBetTextField(QWidget* parent = nullptr);
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Handlers m_handlers;
};

}  // namespace quorva
