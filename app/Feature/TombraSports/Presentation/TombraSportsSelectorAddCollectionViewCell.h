#pragma once

#include <QtWidgets/QAbstractButton>

namespace quorva {

// The add bullet after the lines of the play grid's selector: its image over a soft shadow.
class TombraSportsSelectorAddCollectionViewCell : public QAbstractButton {
    Q_OBJECT
public:
    explicit TombraSportsSelectorAddCollectionViewCell(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorva
