#pragma once

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QAbstractButton;

namespace quorva {

// A row of the competitions filter: a tap anywhere on it, its name included, works its check
// box. A press is left to go on to the list, so a drag down from a row still closes the sheet.
class OpenBetsFiltersSelectableRow final : public QWidget {
public:
    explicit OpenBetsFiltersSelectableRow(QWidget* parent = nullptr);

    void setCheckBox(QAbstractButton* checkBox) { m_checkBox = checkBox; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<QAbstractButton> m_checkBox;
    QPoint m_pressedAt;
    bool m_pressed = false;
};

}  // namespace quorva
