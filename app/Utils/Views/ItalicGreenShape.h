#pragma once

#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

namespace quorva {

// A filled parallelogram slanted like italic text.
class ItalicGreenShape : public QWidget {
public:
    explicit ItalicGreenShape(QWidget* parent = nullptr);

    QPainterPath shapePath() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorva
