#pragma once

#include "app/Utils/Labels/ZNTLabel.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

namespace quorva {

// A radio row: title on the left, radio image on the right; a control that reports taps
// through `clicked` and leaves the selection to its owner.
class RadioButtonView : public QAbstractButton {
    Q_OBJECT

public:
    explicit RadioButtonView(QWidget* parent = nullptr);

    ZNTLabel* titleLabel() const { return m_titleLabel; }
    QLabel* radioImage() const { return m_radioImage; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // The radio image's accessibility label and selected trait.
    QString imageAccessibilityLabel() const { return m_radioImage->accessibleName(); }
    bool imageHasSelectedTrait() const { return m_radioImage->property("selectedTrait").toBool(); }
    QString imageName() const { return m_radioImage->property("imageName").toString(); }

    void setAccessibilityIdentifiers(const QString& view, const QString& title, const QString& image);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupView();
    void showImage(bool selected);

    ZNTLabel* m_titleLabel;
    QLabel* m_radioImage;
    bool m_selected = false;
};

}  // namespace quorva
