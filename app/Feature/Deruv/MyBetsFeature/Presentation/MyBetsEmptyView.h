#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace quorva {

// Shown in place of the list: what is missing, and the button that leads to betting.
class MyBetsEmptyView : public QWidget {
    Q_OBJECT
public:
    explicit MyBetsEmptyView(QWidget* parent = nullptr);

    void setFirstLabelText(const QString& text);
    // Room kept above the texts (the chip bar lies over them).
    void setTopInset(int inset);
    QLabel* firstLabel() const { return m_firstLabel; }
    QPushButton* betButton() const { return m_betButton; }
    void setDelegate(std::function<void()> didTouchStartBet) { m_didTouchStartBet = std::move(didTouchStartBet); }

private:
    QLabel* m_firstLabel = nullptr;
    QLabel* m_secondLabel = nullptr;
    QPushButton* m_betButton = nullptr;
    std::function<void()> m_didTouchStartBet;
};

}  // namespace quorva
