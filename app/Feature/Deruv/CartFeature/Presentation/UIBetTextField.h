#pragma once

#include <QtWidgets/QWidget>

#include <functional>

namespace quorva {

// The stake text field: shows the stake, offers no edit menu and takes no typed text of its
// own; a press asks to begin editing and the digit, backspace and return keys act like the
// keypad's keys. It only draws its text: a new text is kept and repainted at the next frame,
// so a keystroke lays nothing out.
class UIBetTextField : public QWidget {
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

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    // Where the caret is drawn while the field has focus, in characters; kept within the text.
    int cursorPosition() const { return m_cursorPosition; }
    void setCursorPosition(int position);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Handlers m_handlers;
    QString m_text;
    int m_cursorPosition = 0;
};

}  // namespace quorva
