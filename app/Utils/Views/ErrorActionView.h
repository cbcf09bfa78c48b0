#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace quorva {

class PrimaryButton;

// The full-size error state put in place of a screen's content: optional title, message and
// action button (such as a retry).
class ErrorActionView : public QWidget {
public:
    struct Action {
        QString title;
        std::function<void()> onClick;
    };

    ErrorActionView(const QRect& frame, std::optional<QString> title, std::optional<QString> message,
                    std::optional<Action> action, double stackViewMargin, double buttonHeight,
                    QWidget* parent = nullptr);

    const std::optional<QString>& title() const { return m_title; }
    const std::optional<QString>& message() const { return m_message; }
    PrimaryButton* button() const { return m_button; }
    void didTapButton();

protected:
    // A change of appearance recolours the texts.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupView();

    std::optional<QString> m_title;
    std::optional<QString> m_message;
    std::optional<Action> m_action;
    double m_stackViewMargin;
    double m_buttonHeight;
    PrimaryButton* m_button = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
};

}  // namespace quorva
