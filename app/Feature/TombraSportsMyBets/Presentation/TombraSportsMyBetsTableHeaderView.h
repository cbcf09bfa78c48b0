#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace quorva {

class ZNTLabel;

// Over the matches of a validated line: the line's result, or the grid's cancellation.
class TombraSportsMyBetsTableHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit TombraSportsMyBetsTableHeaderView(QWidget* parent = nullptr);

    QWidget* cancelView() const { return m_cancelView; }
    QWidget* resultView() const { return m_resultView; }
    QLabel* resultLabel() const { return m_resultLabel; }

private:
    QWidget* m_cancelView = nullptr;
    ZNTLabel* m_cancelLabel = nullptr;
    QWidget* m_resultView = nullptr;
    QLabel* m_resultLabel = nullptr;
};

}  // namespace quorva
