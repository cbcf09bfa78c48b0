#pragma once

#include <QtWidgets/QAbstractButton>

class QLabel;

namespace quorva {

// "Toute l'offre" followed by a small chevron, built in code.
class AllOfferButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit AllOfferButton(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_label; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupViews();

    QLabel* m_label;
    QLabel* m_image;
};

}  // namespace quorva
