#pragma once

#include "app/Utils/DesignSystem/ViewHelpers.h"

#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>

class QLabel;

namespace quorva {

// The bar at the bottom of full-screen sheets that closes them: a gradient band whose top edge
// rises 25 points from left to right, edged with a thin line, with "close" and an icon at its
// right end. Only the band takes touches; above the slope they reach the content beneath.
class CloseBar : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSlope = 25;
    static constexpr int kInstalledHeight = 50;
    static constexpr const char* kAccessibilityIdentifier = "vod.evidavozide.common.closebar";

    explicit CloseBar(QWidget* parent = nullptr);

    // Lays the bar over the bottom of `view`, 50 points high, and keeps it there as the view
    // resizes.
    void install(QWidget* view);

    // The band's outline and the top line, for the current size.
    QPainterPath bandPath() const;
    QPainterPath borderPath() const;
    const GradientLayer& gradient() const { return m_gradient; }
    QColor borderColor() const { return m_borderColor; }
    // Where the word "close" is drawn.
    QRect labelRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColors();
    void updateMask();

    GradientLayer m_gradient;
    QColor m_borderColor;
    QFont m_labelFont;
    QColor m_labelColor;
    QLabel* m_closeIcon = nullptr;
};

}  // namespace quorva
