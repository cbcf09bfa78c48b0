#pragma once

#include <QtWidgets/QWidget>

namespace quorva {

// The hairline the cart and code rows draw along one edge: one physical pixel high.
class CartTableSeparatorView : public QWidget {
    Q_OBJECT
public:
    explicit CartTableSeparatorView(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Adds a separator to `view`, along its whole width at its top (`onTop`) or its bottom; it
// follows the view's size and stays above its other children.
CartTableSeparatorView* addCartTableSeparator(QWidget& view, bool onTop);

}  // namespace quorva
