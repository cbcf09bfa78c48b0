#pragma once

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QAbstractButton>

namespace quorva {

// The regulator notice: an age pictogram and one of the two texts, on its own background. The
// hosting screen writes the text and takes the tap (clicked) on the whole view.
class ArjelView : public QAbstractButton {
    Q_OBJECT

public:
    explicit ArjelView(QWidget* parent = nullptr);

    ZNTLabel* arjelLabel() const { return m_arjelLabel; }
    QLabel* ageImageView() const { return m_ageImageView; }
    // The state's text, upper-cased, in the label's style.
    void showMessage(const std::string& message);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutView();
    void applyBackground();
    void applyTextColor();

    QPointer<ZNTLabel> m_arjelLabel;
    QPointer<QLabel> m_ageImageView;
};

}  // namespace quorva
