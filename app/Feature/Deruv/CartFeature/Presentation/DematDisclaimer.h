#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace quorva {

// The legal notice under the lists of the bet-slip area, 16 points from every edge.
class DematDisclaimer : public QWidget {
    Q_OBJECT
public:
    explicit DematDisclaimer(QWidget* parent = nullptr);

    QLabel* disclaimerLabel() const { return m_disclaimerLabel; }

private:
    QLabel* m_disclaimerLabel = nullptr;
};

}  // namespace quorva
